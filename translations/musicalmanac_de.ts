<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlbumEditing</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>„%1“ ist kein gültiger Währungsbetrag</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 is wrong (it should be %3). The barcode is kept as typed; please check it against the sleeve.</source>
        <translation>Die Prüfziffer des %1-Barcodes %2 ist falsch (sie müsste %3 lauten). Der Barcode bleibt wie eingegeben; bitte prüfen Sie ihn anhand der Hülle.</translation>
    </message>
    <message>
        <source>The barcode %1 is already in the collection: %2</source>
        <translation>Der Barcode %1 ist bereits in der Sammlung: %2</translation>
    </message>
    <message>
        <source>Edit Album</source>
        <translation>Album bearbeiten</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Album hinzufügen</translation>
    </message>
    <message>
        <source>Edit Album: %1</source>
        <translation>Album bearbeiten: %1</translation>
    </message>
    <message>
        <source>Add Album: %1</source>
        <translation>Album hinzufügen: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Dies ist keine gültige Sammlung</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a collection that can be read: %2</source>
        <translation>Die Sicherung „%1“ ist keine lesbare Sammlung: %2</translation>
    </message>
</context>
<context>
    <name>BarcodeStack</name>
    <message>
        <source>In your collection: %1</source>
        <translation>In Ihrer Sammlung: %1</translation>
    </message>
    <message>
        <source>On your wanted list: %1</source>
        <translation>Auf Ihrer Suchliste: %1</translation>
    </message>
    <message>
        <source>Not in your collection.</source>
        <translation>Nicht in Ihrer Sammlung.</translation>
    </message>
    <message>
        <source>The check digit of this %1 is wrong (it should be %2).</source>
        <translation>Die Prüfziffer dieses %1 ist falsch (sie sollte %2 sein).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 KiB; a list of barcodes is much smaller.</source>
        <translation>Die Datei „%1“ ist größer als %2 KiB; eine Barcode-Liste ist viel kleiner.</translation>
    </message>
    <message>
        <source>Not looked up</source>
        <translation>Nicht nachgeschlagen</translation>
    </message>
    <message>
        <source>Not a barcode</source>
        <translation>Kein Barcode</translation>
    </message>
    <message>
        <source>%1 releases</source>
        <translation>%1 Veröffentlichungen</translation>
    </message>
    <message>
        <source>No release found</source>
        <translation>Keine Veröffentlichung gefunden</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Gefunden: %1</translation>
    </message>
    <message>
        <source>Looking up %1 of %2: %3</source>
        <translation>Nachschlagen %1 von %2: %3</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Lesen %1 von %2: %3</translation>
    </message>
    <message>
        <source>Cancelled; no album was added.</source>
        <translation>Abgebrochen; es wurde kein Album hinzugefügt.</translation>
    </message>
    <message>
        <source>The release of %1 could not be read: %2</source>
        <translation>Die Veröffentlichung zu %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>%1 with several releases</source>
        <translation>%1 mit mehreren Veröffentlichungen</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 in your collection</source>
        <translation>%1 in Ihrer Sammlung</translation>
    </message>
    <message>
        <source>%1 not a barcode</source>
        <translation>%1 kein Barcode</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 not looked up</source>
        <translation>%1 nicht nachgeschlagen</translation>
    </message>
    <message>
        <source>1 barcode</source>
        <translation>1 Barcode</translation>
    </message>
    <message>
        <source>%1 barcodes</source>
        <translation>%1 Barcodes</translation>
    </message>
    <message>
        <source>(%1 more left out: at most %2 at once)</source>
        <translation>(%1 weitere ausgelassen: höchstens %2 auf einmal)</translation>
    </message>
</context>
<context>
    <name>CDDBMenu</name>
    <message>
        <source>&amp;Add Album by Scanning and Querying...</source>
        <translation>Album durch Scannen und Abfragen &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add New Album By Scanning and Querying the CDDB</source>
        <translation>Neues Album durch Scannen und Abfragen der CDDB hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Batch Scanning and Querying...</source>
        <translation>S&amp;tapelweise scannen und abfragen...</translation>
    </message>
    <message>
        <source>Batch Scanning and Querying</source>
        <translation>Stapelweise scannen und abfragen</translation>
    </message>
    <message>
        <source>&amp;Submit Current Album...</source>
        <translation>Aktuelles Album &amp;senden...</translation>
    </message>
    <message>
        <source>Submit Current Album to CDDB</source>
        <translation>Aktuelles Album an die CDDB senden</translation>
    </message>
    <message>
        <source>Start CD &amp;Player</source>
        <translation>CD-&amp;Player starten</translation>
    </message>
    <message>
        <source>Start CD Player</source>
        <translation>CD-Player starten</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB-Einstellungen</translation>
    </message>
    <message>
        <source>CDDB Server Status...</source>
        <translation>CDDB-Serverstatus...</translation>
    </message>
    <message>
        <source>Show Cddb Server Status</source>
        <translation>CDDB-Serverstatus anzeigen</translation>
    </message>
    <message>
        <source>CDDB The #1 CD Info Source...</source>
        <translation>CDDB, die Nr. 1 für CD-Informationen...</translation>
    </message>
    <message>
        <source>Go to CDDB Website</source>
        <translation>Zur CDDB-Website gehen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About CDDB Control</source>
        <translation>Über CDDB Control</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Nach Aktualisierung suchen...</translation>
    </message>
    <message>
        <source>CDDB Control</source>
        <translation>CDDB Control</translation>
    </message>
</context>
<context>
    <name>CatalogueCommands</name>
    <message>
        <source>Import of %1 Album</source>
        <translation>Import von %1 Album</translation>
    </message>
    <message>
        <source>Import of %1 Albums</source>
        <translation>Import von %1 Alben</translation>
    </message>
    <message>
        <source>Every album imported from Discogs has its track list.</source>
        <translation>Jedes aus Discogs importierte Album hat seine Trackliste.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose it under Folders in the preferences.</source>
        <translation>Music Almanac konnte das Windows-Verzeichnis mit CDPLAYER.INI nicht finden. Wählen Sie es in den Einstellungen unter „Ordner“.</translation>
    </message>
</context>
<context>
    <name>CdPlayer</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>%1 Albums in database. Export these to the CDValet database now?</source>
        <translation>%1 Alben in der Datenbank. Jetzt in die CDValet-Datenbank exportieren?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Export these to the CDValet database now?</source>
        <translation>%1 Alben in der Liste. Jetzt in die CDValet-Datenbank exportieren?</translation>
    </message>
    <message>
        <source>%1 Albums in database. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 Alben in der Datenbank. Möchten Sie sie jetzt in Ihre Datei CDPLAYER.INI exportieren?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 Alben in der Liste. Möchten Sie sie jetzt in Ihre Datei CDPLAYER.INI exportieren?</translation>
    </message>
    <message>
        <source>Imported %1 CDs</source>
        <translation>%1 CDs importiert</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already in your Music Almanac database.</source>
        <translation>%1 CDs übersprungen, weil sie bereits in Ihrer Music-Almanac-Datenbank waren.</translation>
    </message>
    <message>
        <source>Import from MS CD Player</source>
        <translation>Aus MS CD Player importieren</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>CDs werden importiert...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden
%2</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 CDs in Ihrer Datei CDPLAYER.INI gefunden. Möchten Sie sie jetzt in Ihre Music-Almanac-Datenbank importieren?</translation>
    </message>
    <message>
        <source>Export to MS CD Player</source>
        <translation>Nach MS CD Player exportieren</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>CDs werden exportiert...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; konnte nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDPLAYER.INI</source>
        <translation>%1 CDs zu CDPLAYER.INI hinzugefügt</translation>
    </message>
    <message>
        <source>Updated %1 CDs because they were already there</source>
        <translation>%1 CDs aktualisiert, weil sie bereits vorhanden waren</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they had no valid MS Disc ID</source>
        <translation>%1 CDs übersprungen, weil sie keine gültige MS-Disc-ID hatten</translation>
    </message>
</context>
<context>
    <name>CdValet</name>
    <message>
        <source>The CDValet database cannot be locked: Music Almanac may not write to the folder &quot;%1&quot;.</source>
        <translation>Die CDValet-Datenbank kann nicht gesperrt werden: Music Almanac darf nicht in den Ordner &quot;%1&quot; schreiben.</translation>
    </message>
    <message>
        <source>Another application is currently using the CDValet database.</source>
        <translation>Ein anderes Programm verwendet gerade die CDValet-Datenbank.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this machine.</source>
        <translation>Music Almanac konnte das Programm CDValet auf diesem Rechner nicht finden.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this system.</source>
        <translation>Music Almanac konnte das Programm CDValet auf diesem System nicht finden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Die Datei &quot;%1&quot; ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>CDValet database is empty</source>
        <translation>Die CDValet-Datenbank ist leer</translation>
    </message>
    <message>
        <source>Error reading CDValet database
%1</source>
        <translation>Fehler beim Lesen der CDValet-Datenbank
%1</translation>
    </message>
    <message>
        <source>Import from CDValet</source>
        <translation>Aus CDValet importieren</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>CDs werden importiert...</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDValet database. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 CDs in Ihrer CDValet-Datenbank gefunden. Möchten Sie sie jetzt in Ihre Music-Almanac-Datenbank importieren?</translation>
    </message>
    <message>
        <source>Error reading CDValet database</source>
        <translation>Fehler beim Lesen der CDValet-Datenbank</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because their records in the CDValet database are damaged.</source>
        <translation>%1 CDs übersprungen, weil ihre Datensätze in der CDValet-Datenbank beschädigt sind.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; konnte nicht geschrieben werden
%2</translation>
    </message>
    <message>
        <source>Export to CDValet</source>
        <translation>Nach CDValet exportieren</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>CDs werden exportiert...</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDValet database</source>
        <translation>%1 CDs zur CDValet-Datenbank hinzugefügt</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already there</source>
        <translation>%1 CDs übersprungen, weil sie bereits vorhanden waren</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they did not have the necessary scan info</source>
        <translation>%1 CDs übersprungen, weil ihnen die nötigen Scan-Informationen fehlten</translation>
    </message>
</context>
<context>
    <name>Cddb2Info</name>
    <message>
        <source>The fetched cover picture cannot be read.</source>
        <translation>Das abgerufene Cover kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The covers folder %1 cannot be created.</source>
        <translation>Der Cover-Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The covers folder holds too many covers of release %1.</source>
        <translation>Der Cover-Ordner enthält zu viele Cover der Veröffentlichung %1.</translation>
    </message>
    <message>
        <source>The cover picture could not be written to %1: %2</source>
        <translation>Das Cover konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CddbWindow</name>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Fehler beim Initialisieren von CddbControl.dll; bitte installieren Sie Music Almanac neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Display Title</source>
        <translation>Anzeigetitel</translation>
    </message>
    <message>
        <source>Sort Title</source>
        <translation>Sortiertitel</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>An image is 1 to %1 pixels a side</source>
        <translation>Ein Bild ist je Seite 1 bis %1 Pixel groß</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CollectorDesk</name>
    <message>
        <source>Name the person the album is lent to</source>
        <translation>Geben Sie an, an wen das Album verliehen wird</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>Load Error!</source>
        <translation>Ladefehler!</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Change Field Names</source>
        <translation>Feldnamen ändern</translation>
    </message>
</context>
<context>
    <name>Discogs</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>A field is longer than %1 characters</source>
        <translation>Ein Feld ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>A record has more than %1 fields</source>
        <translation>Ein Datensatz hat mehr als %1 Felder</translation>
    </message>
    <message>
        <source>The text has more than %1 records</source>
        <translation>Der Text hat mehr als %1 Datensätze</translation>
    </message>
    <message>
        <source>The text ends inside a quoted field</source>
        <translation>Der Text endet innerhalb eines Felds in Anführungszeichen</translation>
    </message>
    <message>
        <source>Imported %1 wanted albums</source>
        <translation>%1 gesuchte Alben importiert</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 Alben importiert</translation>
    </message>
    <message>
        <source>Skipped %1 albums because they were already in your Music Almanac database.</source>
        <translation>%1 Alben übersprungen, weil sie bereits in Ihrer Music-Almanac-Datenbank waren.</translation>
    </message>
    <message>
        <source>Skipped %1 albums that your Music Almanac database holds already from elsewhere (same catalogue number and title).</source>
        <translation>%1 Alben übersprungen, die Ihre Music-Almanac-Datenbank bereits aus anderer Quelle enthält (gleiche Katalognummer und gleicher Titel).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from it.</source>
        <translation>Die Datei &quot;%1&quot; hat keine Spalte %2, daher erhalten die Alben daraus keinen Wert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from them.</source>
        <translation>Die Datei &quot;%1&quot; hat keine Spalten %2, daher erhalten die Alben daraus keine Werte.</translation>
    </message>
    <message>
        <source>Columns it has that the import does not know: %1 (a re-saved export may name a column otherwise; rename it to the name above).</source>
        <translation>Spalten der Datei, die der Import nicht kennt: %1 (ein neu gespeicherter Export kann eine Spalte anders benennen; benennen Sie sie wie oben um).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MiB.</source>
        <translation>Die Datei &quot;%1&quot; ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as CSV: %2.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht als CSV gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Discogs collection or wantlist export: it has no Artist and Title columns.</source>
        <translation>Die Datei &quot;%1&quot; ist kein Discogs-Export einer Sammlung oder Wunschliste: Sie hat keine Spalten Artist und Title.</translation>
    </message>
    <message>
        <source>Import the file anyway?</source>
        <translation>Die Datei trotzdem importieren?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 releases of the file are already in your database (an album with the same catalogue number and title):</source>
        <translation>%1 Veröffentlichungen der Datei sind bereits in Ihrer Datenbank (ein Album mit gleicher Katalognummer und gleichem Titel):</translation>
    </message>
    <message>
        <source>Do you still want to add them as new albums?</source>
        <translation>Möchten Sie sie trotzdem als neue Alben hinzufügen?</translation>
    </message>
    <message>
        <source>Importing the Discogs wantlist</source>
        <translation>Discogs-Wunschliste wird importiert</translation>
    </message>
    <message>
        <source>Importing the Discogs collection</source>
        <translation>Discogs-Sammlung wird importiert</translation>
    </message>
    <message>
        <source>%1 - %2 (album %3)</source>
        <translation>%1 - %2 (Album %3)</translation>
    </message>
    <message>
        <source>%1 of the releases imported are on your wanted list as well; you may set those albums&apos; status or delete them:</source>
        <translation>%1 der importierten Veröffentlichungen stehen auch auf Ihrer Liste gesuchter Alben; Sie können den Status dieser Alben ändern oder sie löschen:</translation>
    </message>
    <message>
        <source>Completed %1 albums from MusicBrainz</source>
        <translation>%1 Alben aus MusicBrainz vervollständigt</translation>
    </message>
    <message>
        <source>%1 albums were not found:</source>
        <translation>%1 Alben wurden nicht gefunden:</translation>
    </message>
    <message>
        <source>%1 albums were left as they are because their release is already in your database:</source>
        <translation>%1 Alben blieben unverändert, weil ihre Veröffentlichung bereits in Ihrer Datenbank ist:</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is asked once a second, so this takes about %2 seconds.</source>
        <translation>%1 Alben haben noch keine Trackliste. Jetzt aus MusicBrainz vervollständigen? MusicBrainz wird einmal pro Sekunde abgefragt, das dauert also etwa %2 Sekunden.</translation>
    </message>
    <message>
        <source>The release of &quot;%1&quot; is already in your database as album %2 &quot;%3&quot;, do you still want to complete it as a second copy?</source>
        <translation>Die Veröffentlichung von &quot;%1&quot; ist bereits als Album %2 &quot;%3&quot; in Ihrer Datenbank. Möchten Sie sie trotzdem als zweites Exemplar vervollständigen?</translation>
    </message>
    <message>
        <source>Completing albums from MusicBrainz</source>
        <translation>Alben werden aus MusicBrainz vervollständigt</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
</context>
<context>
    <name>ECdScanner</name>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty.</source>
        <translation>Music Almanac kann nicht vom CD-ROM-Laufwerk lesen. Vielleicht ist es offen oder leer.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program.</source>
        <translation>Music Almanac kann nicht vom CD-ROM-Laufwerk lesen, da es bereits von einem anderen Programm verwendet wird.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive.</source>
        <translation>Music Almanac kann nicht vom CD-ROM-Laufwerk lesen.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive: %1</source>
        <translation>Music Almanac kann nicht vom CD-ROM-Laufwerk lesen: %1</translation>
    </message>
    <message>
        <source>The CD has no tracks.</source>
        <translation>Die CD hat keine Tracks.</translation>
    </message>
    <message>
        <source>The CD&apos;s table of contents is not valid.</source>
        <translation>Das Inhaltsverzeichnis der CD ist ungültig.</translation>
    </message>
    <message>
        <source>the virtual drive file &quot;%1&quot; does not exist.</source>
        <translation>die Datei „%1“ des virtuellen Laufwerks existiert nicht.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the Last Change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the Change Undone</source>
        <translation>Die rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>&amp;Add Item...</source>
        <translation>Eintrag &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Item...</source>
        <translation>Eintrag &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Gewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Duplicate Item...</source>
        <translation>Eintrag &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Duplicate Selected Item</source>
        <translation>Gewählten Eintrag duplizieren</translation>
    </message>
    <message>
        <source>&amp;Remove Item...</source>
        <translation>Eintrag &amp;entfernen...</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Gewählten Eintrag entfernen</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Lists...</source>
        <translation>&amp;Auswahllisten bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Auswahllisten bearbeiten</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Item...</source>
        <translation>&amp;Auswahllisteneintrag bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Lookup Item</source>
        <translation>Auswahllisteneintrag bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Field Defaults...</source>
        <translation>&amp;Vorgabewerte der Felder...</translation>
    </message>
    <message>
        <source>Change Default Field Values</source>
        <translation>Vorgabewerte der Felder ändern</translation>
    </message>
    <message>
        <source>Field &amp;Names...</source>
        <translation>Feld&amp;namen...</translation>
    </message>
    <message>
        <source>Change Field Names</source>
        <translation>Feldnamen ändern</translation>
    </message>
    <message>
        <source>Re-Assign &amp;Index fields...</source>
        <translation>&amp;Index-Felder neu vergeben...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all items</source>
        <translation>Die Index-Felder aller Einträge neu vergeben</translation>
    </message>
    <message>
        <source>&amp;Add Album...</source>
        <translation>Album &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add New Album</source>
        <translation>Neues Album hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Album...</source>
        <translation>Album &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Selected Album</source>
        <translation>Gewähltes Album bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Duplicate Album...</source>
        <translation>Album &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Duplicate Selected Album</source>
        <translation>Gewähltes Album duplizieren</translation>
    </message>
    <message>
        <source>&amp;Remove Album...</source>
        <translation>Album &amp;entfernen...</translation>
    </message>
    <message>
        <source>Remove Selected Album</source>
        <translation>Gewähltes Album entfernen</translation>
    </message>
    <message>
        <source>Re-Assign Album &amp;Index fields...</source>
        <translation>&amp;Index-Felder der Alben neu vergeben...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all Albums</source>
        <translation>Die Index-Felder aller Alben neu vergeben</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>&amp;Duplizieren...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>FieldEditors</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>„%1“ ist kein gültiger Währungsbetrag</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Sammlung speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save Collection As...</source>
        <translation>Sammlung speichern unter...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Aus Sic&amp;herung wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore the Collection from a Backup Copy</source>
        <translation>Die Sammlung aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Add Album from the &amp;Web...</source>
        <translation>Album aus dem &amp;Web hinzufügen...</translation>
    </message>
    <message>
        <source>Add New Album by Barcode, Catalogue Number or Name from MusicBrainz</source>
        <translation>Neues Album per Barcode, Katalognummer oder Name aus MusicBrainz hinzufügen</translation>
    </message>
    <message>
        <source>Add Albums from a Stack of Bar&amp;codes...</source>
        <translation>Alben aus einem Stapel Bar&amp;codes hinzufügen...</translation>
    </message>
    <message>
        <source>Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen</source>
        <translation>Viele Barcodes auf einmal in MusicBrainz nachschlagen und die gewählten Alben hinzufügen</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails...</source>
        <translation>Cover-Miniaturen reparieren...</translation>
    </message>
    <message>
        <source>Repair Cover Thumnails</source>
        <translation>Cover-Miniaturen reparieren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Import From</source>
        <translation>&amp;Importieren aus</translation>
    </message>
    <message>
        <source>&amp;Export To</source>
        <translation>E&amp;xportieren nach</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
</context>
<context>
    <name>Gcstar</name>
    <message>
        <source>the collection&apos;s folder cannot be read</source>
        <translation>der Ordner der Sammlung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 bytes</source>
        <translation>das Cover &quot;%1&quot; ist größer als %2 Byte</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not beside the collection file</source>
        <translation>das Cover &quot;%1&quot; liegt nicht neben der Sammlungsdatei</translation>
    </message>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>ist keine XML-Datei (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a GCstar collection</source>
        <translation>ist keine GCstar-Sammlung</translation>
    </message>
    <message>
        <source>is a GCstar collection of %1: only music collections (GCmusics) can be imported</source>
        <translation>ist eine GCstar-Sammlung vom Typ %1: Nur Musiksammlungen (GCmusics) können importiert werden</translation>
    </message>
    <message>
        <source>Only the first %1 items are read.</source>
        <translation>Nur die ersten %1 Einträge werden gelesen.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 Wert(e) mit mehr als %2 Zeichen wurden gekürzt</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 Element(e) jenseits der Lesegrenzen wurden ausgelassen</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>kann nicht gelesen werden (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the items before it are read.</source>
        <translation>Die Datei ist bei %1 beschädigt (%2); die Einträge davor werden gelesen.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not read</source>
        <translation>das Cover &quot;%1&quot; wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 tracks; those after the first %2 are left out</source>
        <translation>%1 Tracks; alle nach den ersten %2 werden ausgelassen</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>die Länge &quot;%1&quot; von &quot;%2&quot; ist keine Länge</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>GCstar Collection</source>
        <translation>GCstar-Sammlung</translation>
    </message>
    <message>
        <source>GCstar collections (*.gcs)</source>
        <translation>GCstar-Sammlungen (*.gcs)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser could be started to show the help. Open this file in a browser:
%1</source>
        <translation>Es konnte kein Webbrowser für die Hilfe gestartet werden. Öffnen Sie diese Datei in einem Browser:
%1</translation>
    </message>
    <message>
        <source>About Quirlbeckworks Music Almanac %1</source>
        <translation>Über Quirlbeckworks Music Almanac %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A catalogue of your music collection: albums, discs and tracks, with the artists, labels and genres they share.</source>
        <translation>Ein Katalog Ihrer Musiksammlung: Alben, Discs und Tracks, mit den Interpreten, Labels und Genres, die sie teilen.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Open the manual in your browser</source>
        <translation>Das Handbuch im Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>Häufig gestellte &amp;Fragen</translation>
    </message>
    <message>
        <source>Open the FAQ list in your browser</source>
        <translation>Die FAQ im Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The source holds no albums.</source>
        <translation>Die Quelle enthält keine Alben.</translation>
    </message>
    <message>
        <source>Discogs Collection</source>
        <translation>Discogs-Sammlung</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Rows imported before are skipped when the file is imported.</source>
        <translation>Bereits früher importierte Zeilen werden beim Import übersprungen.</translation>
    </message>
    <message>
        <source>CDs the collection holds already are skipped when they are imported.</source>
        <translation>CDs, die die Sammlung schon enthält, werden beim Import übersprungen.</translation>
    </message>
    <message>
        <source>CD Player Catalogue</source>
        <translation>CD-Player-Katalog</translation>
    </message>
    <message>
        <source>CD Player Catalogues (*.ini);;All Files (*)</source>
        <translation>CD-Player-Kataloge (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>CD Valet Database</source>
        <translation>CD-Valet-Datenbank</translation>
    </message>
    <message>
        <source>CD Valet Databases (CDValet.toc);;All Files (*)</source>
        <translation>CD-Valet-Datenbanken (CDValet.toc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Other Collection</source>
        <translation>Andere Sammlung</translation>
    </message>
    <message>
        <source>Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)</source>
        <translation>Musiksammlungen (*.mua);;QoR Music 3.x-Dateien (*.qor);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>Album %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; cannot be read: %2</source>
        <translation>das Cover „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 MiB</source>
        <translation>das Cover „%1“ ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>the cover is no picture that can be read</source>
        <translation>das Cover ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>the covers folder %1 cannot be created</source>
        <translation>der Cover-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the covers folder holds too many covers of album %1</source>
        <translation>der Cover-Ordner enthält zu viele Cover von Album %1</translation>
    </message>
    <message>
        <source>the cover could not be written to %1: %2</source>
        <translation>das Cover konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no value of field %1 can be imported</source>
        <translation>für Feld %1 kann kein Wert importiert werden</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>der Wert ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 is not a rating from 0 to 100</source>
        <translation>%1 ist keine Bewertung von 0 bis 100</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not Yes or No</source>
        <translation>%1 ist weder „Yes“ noch „No“</translation>
    </message>
    <message>
        <source>%1 is not AAD, ADD, DAD, DDD or N/A</source>
        <translation>%1 ist nicht AAD, ADD, DAD, DDD oder N/A</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>Track %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportExportMenu</name>
    <message>
        <source>&amp;Current List...</source>
        <translation>Aktuelle &amp;Liste...</translation>
    </message>
    <message>
        <source>All &amp;Items...</source>
        <translation>Alle &amp;Einträge...</translation>
    </message>
    <message>
        <source>Other &amp;Collection...</source>
        <translation>Andere &amp;Sammlung...</translation>
    </message>
    <message>
        <source>Import Other Collection</source>
        <translation>Andere Sammlung importieren</translation>
    </message>
    <message>
        <source>&amp;Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...</source>
        <translation>&amp;Audio-Ordner (MP3, FLAC, Ogg, Opus, M4A...)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Alben aus Ordnern mit Audiodateien erstellen: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;CDPLAYER.INI...</source>
        <translation>&amp;CDPLAYER.INI...</translation>
    </message>
    <message>
        <source>&amp;All Albums...</source>
        <translation>&amp;Alle Alben...</translation>
    </message>
    <message>
        <source>CD&amp;Valet...</source>
        <translation>CD&amp;Valet...</translation>
    </message>
    <message>
        <source>&amp;Discogs Collection (CSV)...</source>
        <translation>&amp;Discogs-Sammlung (CSV)...</translation>
    </message>
    <message>
        <source>Import a Discogs Collection Export</source>
        <translation>Einen Discogs-Sammlungsexport importieren</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet...</source>
        <translation>Tabellen&amp;kalkulation...</translation>
    </message>
    <message>
        <source>Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)</source>
        <translation>Alben aus einer Tabellenkalkulation importieren (CSV, TSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>&amp;Tellico Collection...</source>
        <translation>&amp;Tellico-Sammlung...</translation>
    </message>
    <message>
        <source>Import a Tellico Music Collection</source>
        <translation>Eine Tellico-Musiksammlung importieren</translation>
    </message>
    <message>
        <source>&amp;GCstar Collection...</source>
        <translation>&amp;GCstar-Sammlung...</translation>
    </message>
    <message>
        <source>Import a GCstar Music Collection</source>
        <translation>Eine GCstar-Musiksammlung importieren</translation>
    </message>
    <message>
        <source>Complete from &amp;MusicBrainz...</source>
        <translation>Aus &amp;MusicBrainz vervollständigen...</translation>
    </message>
    <message>
        <source>Complete the Albums Imported from Discogs from MusicBrainz</source>
        <translation>Die aus Discogs importierten Alben aus MusicBrainz vervollständigen</translation>
    </message>
    <message>
        <source>All &amp;Tracks...</source>
        <translation>Alle &amp;Tracks...</translation>
    </message>
    <message>
        <source>&amp;Pocket Catalogue (Web)...</source>
        <translation>Taschenkatalog (&amp;Web)...</translation>
    </message>
    <message>
        <source>Export the Albums as a Web Page for a Phone</source>
        <translation>Die Alben als Webseite für ein Handy exportieren</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>All &amp;Albums...</source>
        <translation>&amp;Alle Alben...</translation>
    </message>
    <message>
        <source>&amp;HTML</source>
        <translation>&amp;HTML</translation>
    </message>
</context>
<context>
    <name>Lending</name>
    <message>
        <source>On loan to %1</source>
        <translation>Verliehen an %1</translation>
    </message>
    <message>
        <source>On loan to %1, due %3</source>
        <translation>Verliehen an %1, fällig am %3</translation>
    </message>
    <message>
        <source>On loan to %1 since %2</source>
        <translation>Verliehen an %1 seit %2</translation>
    </message>
    <message>
        <source>On loan to %1 since %2, due %3</source>
        <translation>Verliehen an %1 seit %2, fällig am %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1</source>
        <translation>Überfällig seit %4: verliehen an %1</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1, due %3</source>
        <translation>Überfällig seit %4: verliehen an %1, fällig am %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2</source>
        <translation>Überfällig seit %4: verliehen an %1 seit %2</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2, due %3</source>
        <translation>Überfällig seit %4: verliehen an %1 seit %2, fällig am %3</translation>
    </message>
    <message>
        <source>On your wanted list</source>
        <translation>Auf Ihrer Wunschliste</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>Lend %1</source>
        <translation>%1 verleihen</translation>
    </message>
    <message>
        <source>Lend %1 albums: %2</source>
        <translation>%1 Alben verleihen: %2</translation>
    </message>
    <message>
        <source>Name the person the albums are lent to.</source>
        <translation>Geben Sie an, an wen die Alben verliehen werden.</translation>
    </message>
    <message>
        <source>Give the day the albums are due back.</source>
        <translation>Geben Sie an, wann die Alben zurückkommen sollen.</translation>
    </message>
    <message>
        <source>The due date %1 lies before the day of lending %2.</source>
        <translation>Das Rückgabedatum %1 liegt vor dem Verleihdatum %2.</translation>
    </message>
    <message>
        <source>Lend %1 Albums</source>
        <translation>%1 Alben verleihen</translation>
    </message>
    <message>
        <source>Return %1 Albums</source>
        <translation>%1 Alben zurückgeben</translation>
    </message>
</context>
<context>
    <name>LoansMenu</name>
    <message>
        <source>&amp;Lend...</source>
        <translation>&amp;Verleihen...</translation>
    </message>
    <message>
        <source>Lend the Selected Albums</source>
        <translation>Die gewählten Alben verleihen</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurückgeben</translation>
    </message>
    <message>
        <source>Take Back the Selected Albums from Loan</source>
        <translation>Die gewählten Alben zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Print Loans List...</source>
        <translation>Verleihliste &amp;drucken...</translation>
    </message>
    <message>
        <source>Print the Albums on Loan, Overdue First</source>
        <translation>Die verliehenen Alben drucken, überfällige zuerst</translation>
    </message>
    <message>
        <source>Le&amp;nd...</source>
        <translation>Verle&amp;ihen...</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Zurüc&amp;kgeben</translation>
    </message>
</context>
<context>
    <name>MP3Menu</name>
    <message>
        <source>&amp;MP3 Explorer (Audio Folders)...</source>
        <translation>&amp;MP3-Explorer (Audio-Ordner)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Alben aus Ordnern mit Audiodateien erstellen: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;Play Audio File</source>
        <translation>Audiodatei &amp;abspielen</translation>
    </message>
    <message>
        <source>Play Audio File Associated with Current Track</source>
        <translation>Die Audiodatei des aktuellen Tracks abspielen</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>&amp;Verleih</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;CDDB</source>
        <translation>&amp;CDDB</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>The service&apos;s answer is larger than 4 MiB.</source>
        <translation>Die Antwort des Dienstes ist größer als 4 MiB.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is nested too deeply.</source>
        <translation>Die Antwort des Dienstes ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is no JSON object (%1 at byte %2).</source>
        <translation>Die Antwort des Dienstes ist kein JSON-Objekt (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>Die Antwort des Dienstes enthält keine Liste von Veröffentlichungen.</translation>
    </message>
</context>
<context>
    <name>MusicBrowser</name>
    <message>
        <source>The first disc of this album has no disc id (no table of contents): there is nothing to look up.</source>
        <translation>Die erste Disc dieses Albums hat keine Disc-ID (kein Inhaltsverzeichnis): Es gibt nichts nachzuschlagen.</translation>
    </message>
    <message>
        <source>Looking up the disc information...</source>
        <translation>Die Disc-Informationen werden nachgeschlagen...</translation>
    </message>
    <message>
        <source>The disc database knows no disc with this table of contents.</source>
        <translation>Die CD-Datenbank kennt keine Disc mit diesem Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>The disc information could not be looked up:
%1</source>
        <translation>Die Disc-Informationen konnten nicht nachgeschlagen werden:
%1</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Current &amp;List...</source>
        <translation>Aktuelle &amp;Liste...</translation>
    </message>
    <message>
        <source>Print List Report of Current List</source>
        <translation>Listenbericht der aktuellen Liste drucken</translation>
    </message>
    <message>
        <source>&amp;Entire Collection...</source>
        <translation>Gesamte &amp;Sammlung...</translation>
    </message>
    <message>
        <source>Print List Report of Entire Collection...</source>
        <translation>Listenbericht der gesamten Sammlung drucken...</translation>
    </message>
    <message>
        <source>List Report of Current &amp;List...</source>
        <translation>Listenbericht der aktuellen &amp;Liste...</translation>
    </message>
    <message>
        <source>List Report of &amp;All Albums...</source>
        <translation>Listenbericht aller &amp;Alben...</translation>
    </message>
    <message>
        <source>Album Report of Current &amp;List...</source>
        <translation>Albenbericht der aktuellen &amp;Liste...</translation>
    </message>
    <message>
        <source>Print Album Report of Current List...</source>
        <translation>Albenbericht der aktuellen Liste drucken...</translation>
    </message>
    <message>
        <source>Album Report of &amp;All Albums...</source>
        <translation>Albenbericht aller &amp;Alben...</translation>
    </message>
    <message>
        <source>Print Album Report of All Albums...</source>
        <translation>Albenbericht aller Alben drucken...</translation>
    </message>
    <message>
        <source>Album Report of &amp;Selected Album...</source>
        <translation>Albenbericht des &amp;gewählten Albums...</translation>
    </message>
    <message>
        <source>Print Album Report of Selected Album...</source>
        <translation>Albenbericht des gewählten Albums drucken...</translation>
    </message>
    <message>
        <source>Print Album Report of &amp;Selected Album...</source>
        <translation>Albenbericht des &amp;gewählten Albums drucken...</translation>
    </message>
    <message>
        <source>Print Current &amp;List...</source>
        <translation>Aktuelle &amp;Liste drucken...</translation>
    </message>
</context>
<context>
    <name>ReleaseSearch</name>
    <message>
        <source>A barcode is 6 to 20 digits.</source>
        <translation>Ein Barcode hat 6 bis 20 Ziffern.</translation>
    </message>
    <message>
        <source>Type a catalogue number.</source>
        <translation>Geben Sie eine Katalognummer ein.</translation>
    </message>
    <message>
        <source>Type an artist or a title.</source>
        <translation>Geben Sie einen Interpreten oder einen Titel ein.</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>Die Antwort des Dienstes enthält keine Liste von Veröffentlichungen.</translation>
    </message>
    <message>
        <source>The service&apos;s answer holds no release.</source>
        <translation>Die Antwort des Dienstes enthält keine Veröffentlichung.</translation>
    </message>
    <message>
        <source>Disc %1 lists %2 tracks, but MusicBrainz gave none of them; the disc is left empty.</source>
        <translation>Disc %1 nennt %2 Tracks, aber MusicBrainz lieferte keinen davon; die Disc bleibt leer.</translation>
    </message>
    <message>
        <source>Accessing MusicBrainz</source>
        <translation>Zugriff auf MusicBrainz</translation>
    </message>
    <message>
        <source>A search is running already.</source>
        <translation>Es läuft bereits eine Suche.</translation>
    </message>
    <message>
        <source>The MusicBrainz address &quot;%1&quot; or the Cover Art Archive address &quot;%2&quot; is not usable.</source>
        <translation>Die MusicBrainz-Adresse „%1“ oder die Cover-Art-Archive-Adresse „%2“ ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Reading the release...</source>
        <translation>Veröffentlichung wird gelesen...</translation>
    </message>
    <message>
        <source>Fetching the cover...</source>
        <translation>Cover wird abgerufen...</translation>
    </message>
    <message>
        <source>This release is already in your database, do you still want to add it as a new Album?</source>
        <translation>Diese Veröffentlichung ist bereits in Ihrer Datenbank. Möchten Sie sie trotzdem als neues Album hinzufügen?</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>This report has been created with %1 %2, %3</source>
        <translation>Dieser Bericht wurde mit %1 %2 erstellt, %3</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SearchMenu</name>
    <message>
        <source>Set &amp;Filter...</source>
        <translation>&amp;Filter setzen...</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Filter setzen</translation>
    </message>
    <message>
        <source>Filter &amp;On/Off</source>
        <translation>Filter &amp;ein/aus</translation>
    </message>
    <message>
        <source>Filter On/Off</source>
        <translation>Filter ein/aus</translation>
    </message>
    <message>
        <source>Find &amp;CD By Scanning...</source>
        <translation>&amp;CD durch Scannen finden...</translation>
    </message>
    <message>
        <source>Find a CD by scanning by placing it in your CD-ROM drive</source>
        <translation>Eine CD durch Scannen finden: legen Sie sie in Ihr CD-ROM-Laufwerk</translation>
    </message>
    <message>
        <source>On &amp;Loan</source>
        <translation>&amp;Verliehen</translation>
    </message>
    <message>
        <source>Show the Albums on Loan</source>
        <translation>Die verliehenen Alben anzeigen</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>Ü&amp;berfällig</translation>
    </message>
    <message>
        <source>Show the Albums past Their Due Date</source>
        <translation>Die überfälligen Alben anzeigen</translation>
    </message>
    <message>
        <source>&amp;Wanted</source>
        <translation>&amp;Gesucht</translation>
    </message>
    <message>
        <source>Show the Wanted Albums</source>
        <translation>Die gesuchten Alben anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ready Filters</source>
        <translation>&amp;Schnellfilter</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Number of items per %1</source>
        <translation>Anzahl der Einträge je %1</translation>
    </message>
    <message>
        <source># Albums</source>
        <translation>Anzahl Alben</translation>
    </message>
    <message>
        <source># Discs</source>
        <translation>Anzahl Discs</translation>
    </message>
    <message>
        <source># Tracks</source>
        <translation>Anzahl Tracks</translation>
    </message>
    <message>
        <source>Avg # Tracks per Album</source>
        <translation>Ø Tracks pro Album</translation>
    </message>
    <message>
        <source>Avg # Tracks per Disc</source>
        <translation>Ø Tracks pro Disc</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Gesamtlänge</translation>
    </message>
    <message>
        <source>%1 hours, %2 minutes, %3 seconds</source>
        <translation>%1 Stunden, %2 Minuten, %3 Sekunden</translation>
    </message>
    <message>
        <source>Avg Album Length</source>
        <translation>Ø Albumlänge</translation>
    </message>
    <message>
        <source>Avg Disc Length</source>
        <translation>Ø Disclänge</translation>
    </message>
    <message>
        <source>Avg Track Length</source>
        <translation>Ø Tracklänge</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Total: %1 Tracks</source>
        <translation>Gesamt: %1 Tracks</translation>
    </message>
    <message>
        <source>Total: %1 Albums</source>
        <translation>Gesamt: %1 Alben</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TBackupKeeper</name>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>there is not enough free space in &quot;%1&quot;</source>
        <translation>in „%1“ ist nicht genügend Speicherplatz frei</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>ein unerwarteter Fehler</translation>
    </message>
    <message>
        <source>No backup copy of &quot;%1&quot; could be kept in &quot;%2&quot;: %3.

The collection itself is saved. Backups start again as soon as the folder can be written; this is not reported again until then.</source>
        <translation>Von „%1“ konnte keine Sicherung in „%2“ angelegt werden: %3.

Die Sammlung selbst ist gespeichert. Sicherungen werden wieder angelegt, sobald der Ordner beschreibbar ist; bis dahin wird dies nicht erneut gemeldet.</translation>
    </message>
    <message>
        <source>The backup and the collection are the same file</source>
        <translation>Sicherung und Sammlung sind dieselbe Datei</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read</source>
        <translation>Die Sicherung „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; as it is now could not be kept as a backup (%2); nothing was restored</source>
        <translation>Die Sammlung „%1“ konnte in ihrem jetzigen Zustand nicht gesichert werden (%2); nichts wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TBarChart</name>
    <message>
        <source>No values to show</source>
        <translation>Keine Werte vorhanden</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chart cannot be printed on this device</source>
        <translation>Das Diagramm kann auf diesem Gerät nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TBrowseList</name>
    <message>
        <source>Item %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
</context>
<context>
    <name>TCDDB2</name>
    <message>
        <source>A comma was found in the Name of the Disc Artist. The CDDB requires
that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Im Namen des Disc-Interpreten wurde ein Komma gefunden. CDDB verlangt,
dass Interpretennamen genau so gesendet werden, wie sie auf dem CD-Cover stehen.
</translation>
    </message>
    <message>
        <source>A comma was found in the Display Name of one of the Track Artists. The CDDB
requires that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Im Anzeigenamen eines Track-Interpreten wurde ein Komma gefunden. CDDB
verlangt, dass Interpretennamen genau so gesendet werden, wie sie auf dem CD-Cover stehen.
</translation>
    </message>
    <message>
        <source>Do not submit names in inverted form, such as &quot;Hollow, Mara&quot; or &quot;Lanterns, The&quot;.
Only continue if you are sure all artist names are in the correct format.
If not, please use the Edit Lookup List screen (Edit menu) to correct it.
Continue?</source>
        <translation>Senden Sie keine umgestellten Namen wie „Hollow, Mara“ oder „Lanterns, The“.
Fahren Sie nur fort, wenn Sie sicher sind, dass alle Interpretennamen richtig geschrieben sind.
Andernfalls korrigieren Sie sie bitte im Fenster zum Bearbeiten der Auswahllisten (Menü Bearbeiten).
Fortfahren?</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Query cancelled.</source>
        <translation>Abfrage abgebrochen.</translation>
    </message>
    <message>
        <source>You have not registered for the CDDB service yet, please use the CDDB Settings screen to register</source>
        <translation>Sie haben sich noch nicht beim CDDB-Dienst registriert; bitte registrieren Sie sich in den CDDB-Einstellungen</translation>
    </message>
    <message>
        <source>OLE Exception, error reported by CDDB :</source>
        <translation>OLE-Ausnahme, von CDDB gemeldeter Fehler:</translation>
    </message>
    <message>
        <source>Command Result Error, error reported by CDDB:</source>
        <translation>Fehler im Befehlsergebnis, von CDDB gemeldeter Fehler:</translation>
    </message>
    <message>
        <source>CDDB Control not installed correctly</source>
        <translation>CDDB-Steuerung nicht korrekt installiert</translation>
    </message>
    <message>
        <source>CDDB Control not initialized yet.</source>
        <translation>CDDB-Steuerung noch nicht initialisiert.</translation>
    </message>
    <message>
        <source>Connecting to the server ...</source>
        <translation>Verbindung zum Server wird hergestellt ...</translation>
    </message>
    <message>
        <source>Sending data ...</source>
        <translation>Daten werden gesendet ...</translation>
    </message>
    <message>
        <source>Receiving data ...</source>
        <translation>Daten werden empfangen ...</translation>
    </message>
    <message>
        <source>Command cancelled.</source>
        <translation>Befehl abgebrochen.</translation>
    </message>
    <message>
        <source>Waiting for data ...</source>
        <translation>Warten auf Daten ...</translation>
    </message>
    <message>
        <source>Command completed.</source>
        <translation>Befehl abgeschlossen.</translation>
    </message>
    <message>
        <source>Looking up disc...</source>
        <translation>Disc wird nachgeschlagen...</translation>
    </message>
    <message>
        <source>Looking up disc %1 of %2 ...</source>
        <translation>Disc %1 von %2 wird nachgeschlagen ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 (%3 - %4) ...</source>
        <translation>Treffer %1 von %2 wird abgerufen (%3 - %4) ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...</source>
        <translation>Treffer %1 von %2 für Disc %3 von %4 wird abgerufen (%5 - %6) ...</translation>
    </message>
    <message>
        <source>Accessing %1 for CD information</source>
        <translation>Zugriff auf %1 für CD-Informationen</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to the lookup</source>
        <translation>Unerwartete Antwort %1 auf die Abfrage</translation>
    </message>
    <message>
        <source>the disc database offered %1 matches, of which the first %2 are kept</source>
        <translation>die CD-Datenbank bot %1 Treffer an, davon werden die ersten %2 behalten</translation>
    </message>
    <message>
        <source>CD not found in %1</source>
        <translation>CD nicht in %1 gefunden</translation>
    </message>
    <message>
        <source>Found one exact match in MusicBrainz</source>
        <translation>Ein exakter Treffer in MusicBrainz gefunden</translation>
    </message>
    <message>
        <source>Found one exact match</source>
        <translation>Ein exakter Treffer gefunden</translation>
    </message>
    <message>
        <source>Found 1 match in MusicBrainz</source>
        <translation>1 Treffer in MusicBrainz gefunden</translation>
    </message>
    <message>
        <source>Found 1 match</source>
        <translation>1 Treffer gefunden</translation>
    </message>
    <message>
        <source>Found %1 matches in MusicBrainz</source>
        <translation>%1 Treffer in MusicBrainz gefunden</translation>
    </message>
    <message>
        <source>Found %1 matches</source>
        <translation>%1 Treffer gefunden</translation>
    </message>
    <message>
        <source>Submitting CD information to CDDB</source>
        <translation>CD-Informationen werden an CDDB gesendet</translation>
    </message>
    <message>
        <source>Sending disc info ...</source>
        <translation>Disc-Informationen werden gesendet ...</translation>
    </message>
    <message>
        <source>Retrieving Genre List from CDDB</source>
        <translation>Genreliste wird von CDDB abgerufen</translation>
    </message>
    <message>
        <source>Retrieving Genre List...</source>
        <translation>Genreliste wird abgerufen...</translation>
    </message>
    <message>
        <source>Disc Title cannot be empty</source>
        <translation>Der Disc-Titel darf nicht leer sein</translation>
    </message>
    <message>
        <source>Disc Artist cannot be empty</source>
        <translation>Der Disc-Interpret darf nicht leer sein</translation>
    </message>
    <message>
        <source>Name of Disc Artist not in correct format</source>
        <translation>Name des Disc-Interpreten nicht im richtigen Format</translation>
    </message>
    <message>
        <source>Track count does not match CD.</source>
        <translation>Die Anzahl der Tracks passt nicht zur CD.</translation>
    </message>
    <message>
        <source>Track list does not match CD.</source>
        <translation>Die Trackliste passt nicht zur CD.</translation>
    </message>
    <message>
        <source>Display Name of Track Artist not in correct format</source>
        <translation>Anzeigename des Track-Interpreten nicht im richtigen Format</translation>
    </message>
    <message>
        <source>No track titles.</source>
        <translation>Keine Tracktitel.</translation>
    </message>
    <message>
        <source>Submit this disc to CDDB?</source>
        <translation>Diese Disc an CDDB senden?</translation>
    </message>
    <message>
        <source>Category: %1, disc id %2, revision %3</source>
        <translation>Kategorie: %1, Disc-ID %2, Revision %3</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jahr: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>Label: %1, catalogue number %2</source>
        <translation>Label: %1, Katalognummer %2</translation>
    </message>
    <message>
        <source>MusicBrainz release %1, disc id %2</source>
        <translation>MusicBrainz-Veröffentlichung %1, Disc-ID %2</translation>
    </message>
</context>
<context>
    <name>TCdScanner</name>
    <message>
        <source>No CD-ROM drive found.</source>
        <translation>Kein CD-ROM-Laufwerk gefunden.</translation>
    </message>
    <message>
        <source>Without one, a virtual drive can stand in: a text file holding the track starts and the lead-out in frames (&quot;150 17912 34077 241322&quot;), chosen under Preferences, &quot;Virtual drive...&quot;.</source>
        <translation>Ohne eines kann ein virtuelles Laufwerk einspringen: eine Textdatei mit den Trackanfängen und dem Lead-out in Frames („150 17912 34077 241322“), ausgewählt unter Einstellungen, „Virtual drive...“.</translation>
    </message>
</context>
<context>
    <name>TConditionLookupList</name>
    <message>
        <source>Mint (M)</source>
        <translation>Neuwertig (M)</translation>
    </message>
    <message>
        <source>Near Mint (NM or M-)</source>
        <translation>Fast neuwertig (NM oder M-)</translation>
    </message>
    <message>
        <source>Very Good Plus (VG+)</source>
        <translation>Sehr gut plus (VG+)</translation>
    </message>
    <message>
        <source>Very Good (VG)</source>
        <translation>Sehr gut (VG)</translation>
    </message>
    <message>
        <source>Good Plus (G+)</source>
        <translation>Gut plus (G+)</translation>
    </message>
    <message>
        <source>Good (G)</source>
        <translation>Gut (G)</translation>
    </message>
    <message>
        <source>Fair (F)</source>
        <translation>Ausreichend (F)</translation>
    </message>
    <message>
        <source>Poor (P)</source>
        <translation>Schlecht (P)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Standardhülle</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>Ohne Hülle</translation>
    </message>
</context>
<context>
    <name>TCryptWriter</name>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Text too long to be stored</source>
        <translation>Text zu lang zum Speichern</translation>
    </message>
</context>
<context>
    <name>TDataField</name>
    <message>
        <source>MS ID</source>
        <translation>MS-ID</translation>
    </message>
    <message>
        <source>CDDB ID</source>
        <translation>CDDB-ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title Sort</source>
        <translation>Titel (Sortierung)</translation>
    </message>
    <message>
        <source>Title The</source>
        <translation>Titel (Artikel)</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solisten</translation>
    </message>
    <message>
        <source>LabelNumber</source>
        <translation>Labelnummer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Artist/Composer</source>
        <translation>Interpret/Komponist</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orchester</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Songschreiber</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Nr. Discs</source>
        <translation>Anz. Discs</translation>
    </message>
    <message>
        <source>Nr. Tracks</source>
        <translation>Anz. Tracks</translation>
    </message>
    <message>
        <source>CDDB Revision</source>
        <translation>CDDB-Revision</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>In Sammlung</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Selten</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Liedtextdatei</translation>
    </message>
    <message>
        <source>Cover File</source>
        <translation>Cover-Datei</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Tourname</translation>
    </message>
    <message>
        <source>A/D</source>
        <translation>A/D</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Toningenieur</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>RecordingDate</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Geschäft</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>PurchaseDate</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Album-Auswahlliste 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Album-Auswahlliste 2</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Albumtext 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Albumtext 2</translation>
    </message>
    <message>
        <source>Track Text1</source>
        <translation>Tracktext 1</translation>
    </message>
    <message>
        <source>Track Lookup1</source>
        <translation>Track-Auswahlliste 1</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>Albumname</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>Album Index</source>
        <translation>Albumindex</translation>
    </message>
    <message>
        <source>Disc Index</source>
        <translation>Disc-Index</translation>
    </message>
    <message>
        <source>Album ID</source>
        <translation>Album-ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Verliehen an</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Verliehen am</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Zustand Medium</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Zustand Hülle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Bewertet am</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Ausgabedetails</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>TDiscDbControl</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is cut short.</source>
        <translation>Die Antwort des Servers ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB.</source>
        <translation>Die Antwort des Servers ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>MusicBrainz knows no release %1.</source>
        <translation>MusicBrainz kennt keine Veröffentlichung %1.</translation>
    </message>
    <message>
        <source>MusicBrainz at %1 offers no status command.</source>
        <translation>MusicBrainz unter %1 bietet keinen Statusbefehl.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up in MusicBrainz, the open music database, with its web service at
%2
and fetches cover pictures from the Cover Art Archive at
%3

The answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, disc ids) is in the public domain (CC0); other data and the cover pictures have their own licences. See %4

MusicBrainz carries artist sort names (split into name parts), labels, catalogue numbers, per-track artists and release dates. It takes no direct submissions: submitting opens its page for attaching a disc id. The control has no online update.</source>
        <translation>CD-Datenbank-Steuerung von Music Almanac %1

Sie schlägt Discs in MusicBrainz nach, der offenen Musikdatenbank, über deren Webdienst unter
%2
und ruft Cover aus dem Cover Art Archive ab unter
%3

Die Antworten stammen von MusicBrainz. Dessen Kerndaten (Interpreten, Veröffentlichungen, Tracks, Labels, Disc-IDs) sind gemeinfrei (CC0); andere Daten und die Cover haben eigene Lizenzen. Siehe %4

MusicBrainz liefert Sortiernamen von Interpreten (in Namensteile zerlegt), Labels, Katalognummern, Interpreten je Track und Erscheinungsdaten. Direkte Einsendungen nimmt es nicht an: Beim Einsenden öffnet sich seine Seite zum Zuordnen einer Disc-ID. Die Steuerung hat keine Online-Aktualisierung.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up with the CDDB protocol over HTTP at
%2

The protocol carries disc and track titles, artists, year, genre and notes. It does not carry name parts (first name, last name, &quot;The&quot;), sort titles, labels or BPM; those stay empty. The control has no online update.</source>
        <translation>CD-Datenbank-Steuerung von Music Almanac %1

Sie schlägt Discs mit dem CDDB-Protokoll über HTTP nach unter
%2

Das Protokoll überträgt Disc- und Tracktitel, Interpreten, Jahr, Genre und Notizen. Namensteile (Vorname, Nachname, „The“), Sortiertitel, Labels und BPM überträgt es nicht; sie bleiben leer. Die Steuerung hat keine Online-Aktualisierung.</translation>
    </message>
    <message>
        <source>the disc database returned an empty entry</source>
        <translation>die CD-Datenbank lieferte einen leeren Eintrag</translation>
    </message>
</context>
<context>
    <name>TExplorerCommands</name>
    <message>
        <source>QoR Music 3.x files (*.qor)</source>
        <translation>QoR-Music-3.x-Dateien (*.qor)</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>This collection has not been saved yet. Do you want to save it now?</source>
        <translation>Diese Sammlung wurde noch nicht gespeichert. Möchten Sie sie jetzt speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was opened or saved here.

Reload: show the file as it is now; the change just made here is dropped.
Save As: keep both, saving this collection under another name.
Overwrite: replace the other program&apos;s changes with this collection.</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde.

Neu laden: die Datei so zeigen, wie sie jetzt ist; die eben hier gemachte Änderung wird verworfen.
Speichern unter: beide behalten, diese Sammlung unter einem anderen Namen speichern.
Überschreiben: die Änderungen des anderen Programms durch diese Sammlung ersetzen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>Möchten Sie diesen Eintrag wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected entry is part of the album &quot;%1&quot;. Are you sure you want to remove the whole album ?</source>
        <translation>Der gewählte Eintrag gehört zum Album „%1“. Möchten Sie wirklich das ganze Album entfernen?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Sammlung speichern</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>The steps that could be undone were those of the collection shown before; they are gone</source>
        <translation>Die Schritte, die rückgängig gemacht werden konnten, gehörten zur vorher gezeigten Sammlung; sie sind verworfen</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>%1 %2 löschen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>Add %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ hinzufügen</translation>
    </message>
    <message>
        <source>Edit %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ duplizieren</translation>
    </message>
    <message>
        <source>Delete %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ löschen</translation>
    </message>
    <message>
        <source>Lend %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ verleihen</translation>
    </message>
    <message>
        <source>Return %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ zurückgeben</translation>
    </message>
    <message>
        <source>The steps to undo could not be read back; they are gone.</source>
        <translation>Die Schritte zum Rückgängigmachen konnten nicht zurückgelesen werden; sie sind verworfen.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source> for Index sequence</source>
        <translation> für die Index-Reihenfolge</translation>
    </message>
    <message>
        <source>Re-Assign Index</source>
        <translation>Index neu vergeben</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Import von %1 %2</translation>
    </message>
    <message>
        <source>for Album Lists</source>
        <translation>für Albenlisten</translation>
    </message>
    <message>
        <source>for Disc/Header/Track Lists</source>
        <translation>für Disc-/Überschriften-/Tracklisten</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Auswahllisten bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>TExplorerDrop</name>
    <message>
        <source>&amp;Add %1 &quot;%2&quot;</source>
        <translation>%1 „%2“ &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace %1 &quot;%2&quot; by &quot;%3&quot;</source>
        <translation>%1 „%2“ durch „%3“ &amp;ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 values of %3, the most it can take. Replace one of them instead.</source>
        <translation>„%1“ hat bereits %2 Werte für %3, mehr sind nicht möglich. Ersetzen Sie stattdessen einen davon.</translation>
    </message>
    <message>
        <source>Drag %1 to &quot;%2&quot;</source>
        <translation>%1 nach „%2“ ziehen</translation>
    </message>
    <message>
        <source>Move Disc to %1</source>
        <translation>Disc verschieben nach %1</translation>
    </message>
</context>
<context>
    <name>TExplorerView</name>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 Objekt</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1 Gruppe</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>%1 Groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>Filter: [None]</source>
        <translation>Filter: [Keiner]</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>File %1 already exists, do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Could not create export file: &quot;%1&quot;</source>
        <translation>Die Exportdatei konnte nicht angelegt werden: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write export file: &quot;%1&quot;
%2</source>
        <translation>Die Exportdatei konnte nicht geschrieben werden: &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 Items exported to &quot;%2&quot;</source>
        <translation>%1 Einträge nach &quot;%2&quot; exportiert</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Export to ASCII</source>
        <translation>Als ASCII exportieren</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
</context>
<context>
    <name>TFieldNameRows</name>
    <message>
        <source>Fieldname &quot;%1&quot; already exists</source>
        <translation>Der Feldname „%1“ ist bereits vorhanden</translation>
    </message>
</context>
<context>
    <name>TFieldSelection</name>
    <message>
        <source>Sort Field Selection</source>
        <translation>Auswahl der Sortierfelder</translation>
    </message>
    <message>
        <source>Column Field Selection</source>
        <translation>Auswahl der Spaltenfelder</translation>
    </message>
</context>
<context>
    <name>TFilterFieldRefList</name>
    <message>
        <source>(&quot;%1&quot; in %2)</source>
        <translation>(„%1“ in %2)</translation>
    </message>
    <message>
        <source>(%1 between %2 and %3)</source>
        <translation>(%1 zwischen %2 und %3)</translation>
    </message>
    <message>
        <source>(%1 at least %2)</source>
        <translation>(%1 mindestens %2)</translation>
    </message>
    <message>
        <source>(%1 at most %2)</source>
        <translation>(%1 höchstens %2)</translation>
    </message>
    <message>
        <source>(%1 is any value)</source>
        <translation>(%1 beliebig)</translation>
    </message>
    <message>
        <source>&quot; OR &quot;</source>
        <translation>“ ODER „</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>Ja oder Nein</translation>
    </message>
    <message>
        <source>(%1 is %2)</source>
        <translation>(%1 ist %2)</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> UND </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> ODER </translation>
    </message>
</context>
<context>
    <name>TGlobalDataFieldList</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Sammeln</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>TLookupItemEdit</name>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ist bereits in der Liste.</translation>
    </message>
</context>
<context>
    <name>TLookupListEditor</name>
    <message>
        <source>Sort Name</source>
        <translation>Sortiername</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Found and selected %1 unused items. Use &quot;Remove Selected Items (Del)&quot; to remove them from the list.</source>
        <translation>%1 unbenutzte Einträge gefunden und ausgewählt. Mit „Ausgewählte Einträge entfernen (Del)“ entfernen Sie sie aus der Liste.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item &quot;%1&quot;?</source>
        <translation>Möchten Sie den Eintrag „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 selected items?</source>
        <translation>Möchten Sie die %1 ausgewählten Einträge wirklich entfernen?</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used by 
&quot;%2&quot;</source>
        <translation>Der Eintrag
„%1“
kann nicht entfernt werden, da er noch verwendet wird von
„%2“</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used in album
&quot;%2&quot;</source>
        <translation>Der Eintrag
„%1“
kann nicht entfernt werden, da er noch im Album verwendet wird:
„%2“</translation>
    </message>
</context>
<context>
    <name>TMP3File</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>%1, %2kbps, %3kHz, %4 channels</source>
        <translation>%1, %2 kbit/s, %3 kHz, %4 Kanäle</translation>
    </message>
    <message>
        <source>%1, layer %2, %3kbps, %4kHz, %5</source>
        <translation>%1, Layer %2, %3 kbit/s, %4 kHz, %5</translation>
    </message>
</context>
<context>
    <name>TMP3Scanner</name>
    <message>
        <source>Counting files... (ESC to cancel)</source>
        <translation>Dateien werden gezählt... (ESC bricht ab)</translation>
    </message>
    <message>
        <source>Reading file info... (ESC to cancel)</source>
        <translation>Dateiinformationen werden gelesen... (ESC bricht ab)</translation>
    </message>
</context>
<context>
    <name>TMarginsGroup</name>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>&amp;Millimeter</translation>
    </message>
    <message>
        <source>1/10 &amp;Inches</source>
        <translation>1/10 &amp;Zoll</translation>
    </message>
</context>
<context>
    <name>TMp3ExplorerList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 Audiodateien</translation>
    </message>
    <message>
        <source>%1 audio files (%2 audio files found in subfolders)</source>
        <translation>%1 Audiodateien (%2 Audiodateien in Unterordnern)</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerCommands</name>
    <message>
        <source>CD not found in database.</source>
        <translation>CD nicht in der Datenbank gefunden.</translation>
    </message>
    <message>
        <source>CD was found in database, but is not in the current list, because of the current grouping or filter.</source>
        <translation>Die CD wurde in der Datenbank gefunden, ist aber wegen der aktuellen Gruppierung oder des Filters nicht in der aktuellen Liste.</translation>
    </message>
    <message>
        <source>Finding a CD by Scanning is only possible in Album View.</source>
        <translation>Eine CD durch Scannen zu finden ist nur in der Albenansicht möglich.</translation>
    </message>
    <message>
        <source>Do you want Music Almanac to switch to Album View now?</source>
        <translation>Soll Music Almanac jetzt zur Albenansicht wechseln?</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Artist: %1</source>
        <translation>Interpret: %1</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jahr: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Cover-Miniaturen reparieren</translation>
    </message>
    <message>
        <source>Repairing cover thumbnails...</source>
        <translation>Cover-Miniaturen werden repariert...</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerView</name>
    <message>
        <source>No albums yet. To add some:
File &gt; Import From &gt; Audio Folders: albums of your music folders (MP3, FLAC, Ogg, Opus, M4A...), or drop the folders here
File &gt; Add Album from the Web: by barcode, catalogue number or title
File &gt; Import From &gt; Discogs Collection: a collection exported from Discogs
Edit &gt; Add Album: by hand
File &gt; Open: a collection file</source>
        <translation>Noch keine Alben. So fügen Sie welche hinzu:
Datei &gt; Importieren aus &gt; Audio-Ordner: Alben aus Ihren Musikordnern (MP3, FLAC, Ogg, Opus, M4A...), oder ziehen Sie die Ordner hierher
Datei &gt; Album aus dem Web hinzufügen: per Barcode, Katalognummer oder Titel
Datei &gt; Importieren aus &gt; Discogs-Sammlung: eine aus Discogs exportierte Sammlung
Bearbeiten &gt; Album hinzufügen: von Hand
Datei &gt; Öffnen: eine Sammlungsdatei</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
</context>
<context>
    <name>TMusicRoot</name>
    <message>
        <source>Music Collections (*.%1)</source>
        <translation>Musiksammlungen (*.%1)</translation>
    </message>
    <message>
        <source>This is not a valid QoR Music 3.x database</source>
        <translation>Dies ist keine gültige QoR Music 3.x-Datenbank</translation>
    </message>
    <message>
        <source>This database was created with QoR Music.
It will be imported into a NEW Music Almanac database now.</source>
        <translation>Diese Datenbank wurde mit QoR Music erstellt.
Sie wird jetzt in eine NEUE Music Almanac-Datenbank importiert.</translation>
    </message>
    <message>
        <source>This is not a valid QoR database</source>
        <translation>Dies ist keine gültige QoR-Datenbank</translation>
    </message>
</context>
<context>
    <name>TReport</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>The margins leave no room on the page: the left and right margins take %1 of the page&apos;s width of %2.</source>
        <translation>Die Ränder lassen auf der Seite keinen Platz: Der linke und der rechte Rand nehmen %1 der Seitenbreite von %2 ein.</translation>
    </message>
    <message>
        <source>The margins leave too little room on the page: the headers and one row need %1, the top and bottom margins leave %2 of the page&apos;s height of %3.</source>
        <translation>Die Ränder lassen auf der Seite zu wenig Platz: Die Kopfzeilen und eine Zeile brauchen %1, der obere und der untere Rand lassen %2 der Seitenhöhe von %3 frei.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>Preparing the report...</source>
        <translation>Bericht wird vorbereitet...</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No printer found on your system; Please install a printer first.</source>
        <translation>Auf Ihrem System wurde kein Drucker gefunden. Bitte richten Sie zuerst einen Drucker ein.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
</context>
<context>
    <name>TRootItem</name>
    <message>
        <source>This is not a Quirlbeckworks database</source>
        <translation>Dies ist keine Quirlbeckworks-Datenbank</translation>
    </message>
    <message>
        <source>This is not a %1 database, please use Quirlbeckworks %2 to open this database</source>
        <translation>Dies ist keine %1-Datenbank. Bitte öffnen Sie diese Datenbank mit Quirlbeckworks %2</translation>
    </message>
    <message>
        <source>This collection was written by a newer version of Music Almanac</source>
        <translation>Diese Sammlung wurde mit einer neueren Version von Music Almanac geschrieben</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Dies ist keine gültige Sammlung</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Die Datei „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TScanDiscList</name>
    <message>
        <source>The batch list &quot;%1&quot; is damaged</source>
        <translation>Die Stapelliste „%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read (%2)</source>
        <translation>Die Stapelliste „%1“ konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; is larger than a batch list can be</source>
        <translation>Die Stapelliste „%1“ ist größer, als eine Stapelliste sein kann</translation>
    </message>
    <message>
        <source>%1. It was kept as &quot;%2&quot;, and the batch list starts empty.</source>
        <translation>%1. Sie wurde als „%2“ aufbewahrt, und die Stapelliste beginnt leer.</translation>
    </message>
    <message>
        <source>%1, and the batch list starts empty; the file is not replaced when the list is saved.</source>
        <translation>%1, und die Stapelliste beginnt leer; die Datei wird beim Speichern der Liste nicht ersetzt.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read, so it is not replaced.</source>
        <translation>Die Stapelliste „%1“ konnte nicht gelesen werden und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be written: %2</source>
        <translation>Die Stapelliste „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; is read only</source>
        <translation>Die Einstellungsdatei „%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TStatusLookupList</name>
    <message>
        <source>In collection</source>
        <translation>In der Sammlung</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gesucht</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>For sale</source>
        <translation>Zu verkaufen</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Abgegeben</translation>
    </message>
</context>
<context>
    <name>TTableImportPage</name>
    <message>
        <source>One row is one album</source>
        <translation>Eine Zeile ist ein Album</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>Eine Zeile ist ein Titel</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>Tag, Monat, Jahr (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>Monat, Tag, Jahr (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>Jahr, Monat, Tag (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 bis 10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Tabellenblatt:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>T&amp;rennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>&amp;Datumsangaben:</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>B&amp;ewertungen:</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>&amp;Spalten werden zu:</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Erste Zeilen</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Spalte %1 (%2)</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The &amp;first row names the columns</source>
        <translation>Die erste Zeile &amp;benennt die Spalten</translation>
    </message>
</context>
<context>
    <name>TTrackTreeModel</name>
    <message>
        <source>Are you sure you want to remove this header?</source>
        <translation>Möchten Sie diese Überschrift wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this disc?</source>
        <translation>Möchten Sie diese Disc wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this subtrack?</source>
        <translation>Möchten Sie diesen Untertrack wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this track?</source>
        <translation>Möchten Sie diesen Track wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>TWebExport</name>
    <message>
        <source>The page file %1 is missing from the program</source>
        <translation>Die Seitendatei %1 fehlt im Programm</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a pocket catalogue already. Replace it?</source>
        <translation>Der Ordner &quot;%1&quot; enthält bereits einen Taschenkatalog. Ersetzen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds other files. Choose an empty folder or a new name; only a pocket catalogue is ever replaced.</source>
        <translation>Der Ordner &quot;%1&quot; enthält andere Dateien. Wählen Sie einen leeren Ordner oder einen neuen Namen; ersetzt wird immer nur ein Taschenkatalog.</translation>
    </message>
    <message>
        <source>Exported %1 albums (%2 covers) to &quot;%3&quot;.</source>
        <translation>%1 Alben (%2 Cover) nach &quot;%3&quot; exportiert.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;</source>
        <translation>&quot;%1&quot; konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Writing the catalogue...</source>
        <translation>Katalog wird geschrieben...</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;</source>
        <translation>Der Ordner &quot;%1&quot; konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not create a folder beside &quot;%1&quot;: %2</source>
        <translation>Neben &quot;%1&quot; konnte kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Pocket Catalogue</source>
        <translation>Taschenkatalog</translation>
    </message>
    <message>
        <source>Writing covers...</source>
        <translation>Cover werden geschrieben...</translation>
    </message>
    <message>
        <source>Could not put the catalogue in place at &quot;%1&quot;: %2</source>
        <translation>Der Katalog konnte nicht nach &quot;%1&quot; gestellt werden: %2</translation>
    </message>
</context>
<context>
    <name>TZipArchive</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>is not a zip archive (%1)</source>
        <translation>ist kein ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>kein Archiv ist geöffnet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the archive</source>
        <translation>&quot;%1&quot; ist nicht im Archiv</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 bytes</source>
        <translation>&quot;%1&quot; ist größer als %2 Byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2)</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2)</source>
        <translation>&quot;%1&quot; ist beschädigt (%2)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>(not imported)</source>
        <translation>(nicht importiert)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Catalogue Number</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Geschäft</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Zustand des Mediums</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Zustand der Hülle</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Verliehen an</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Verliehen am</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Bewertet am</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Veröffentlichungsdetails</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Toningenieur</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orchester</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solisten</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Tourname</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Selten</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>In der Sammlung</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Albumtext 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Albumtext 2</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Album-Auswahlliste 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Album-Auswahlliste 2</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>Tracktitel</translation>
    </message>
    <message>
        <source>Track Artist</source>
        <translation>Track-Interpret</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Tracklänge</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Tracknummer</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Songwriter</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>Discnummer</translation>
    </message>
    <message>
        <source>Disc Title</source>
        <translation>Disctitel</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; lost its digits to the spreadsheet and is left out</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; hat in der Tabellenkalkulation seine Ziffern verloren und wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a year</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist kein Jahr</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a date</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist kein Datum</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a rating</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist keine Bewertung</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a length</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist keine Länge</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not yes or no</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist weder Ja noch Nein</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a disc number from 1 to 99</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist keine Discnummer von 1 bis 99</translation>
    </message>
    <message>
        <source>No column goes to the album title or the artist.</source>
        <translation>Keine Spalte ist dem Albumtitel oder dem Interpreten zugeordnet.</translation>
    </message>
    <message>
        <source>the row has no album title or artist</source>
        <translation>die Zeile hat weder Albumtitel noch Interpret</translation>
    </message>
    <message>
        <source>more than %1 albums</source>
        <translation>mehr als %1 Alben</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</source>
        <translation>Tabellen (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Die Datei %1 %2.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>Zeile %1 in %2</translation>
    </message>
    <message>
        <source>holds more than %1 rows</source>
        <translation>enthält mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>holds more than %1 cells</source>
        <translation>enthält mehr als %1 Zellen</translation>
    </message>
    <message>
        <source>has more than %1 columns (line %2)</source>
        <translation>hat mehr als %1 Spalten (Zeile %2)</translation>
    </message>
    <message>
        <source>has a value of more than %1 characters (line %2)</source>
        <translation>hat einen Wert mit mehr als %1 Zeichen (Zeile %2)</translation>
    </message>
    <message>
        <source>ends inside a quoted value (line %1)</source>
        <translation>endet innerhalb eines Werts in Anführungszeichen (Zeile %1)</translation>
    </message>
    <message>
        <source>Cells beyond column %1 were left out.</source>
        <translation>Zellen nach Spalte %1 wurden ausgelassen.</translation>
    </message>
    <message>
        <source>holds more than %1 characters of text</source>
        <translation>enthält mehr als %1 Zeichen Text</translation>
    </message>
    <message>
        <source>has a damaged %1 (%2, line %3)</source>
        <translation>hat eine beschädigte Datei %1 (%2, Zeile %3)</translation>
    </message>
    <message>
        <source>holds no sheet</source>
        <translation>enthält kein Tabellenblatt</translation>
    </message>
    <message>
        <source>has no sheet named &quot;%1&quot;</source>
        <translation>hat kein Tabellenblatt namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>holds more than %1 shared texts</source>
        <translation>enthält mehr als %1 gemeinsame Texte</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>ist größer als %1 MB</translation>
    </message>
    <message>
        <source>is an archive that holds no spreadsheet</source>
        <translation>ist ein Archiv ohne Tabelle</translation>
    </message>
    <message>
        <source>is not a text table or spreadsheet</source>
        <translation>ist weder eine Texttabelle noch eine Tabelle</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is below zero</source>
        <translation>%1 &quot;%2&quot; in Spalte &quot;%3&quot; ist kleiner als null</translation>
    </message>
</context>
<context>
    <name>Tellico</name>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>ist keine XML-Datei (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a Tellico collection (its root element is &lt;%1&gt;)</source>
        <translation>ist keine Tellico-Sammlung (das Wurzelelement ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>is a Tellico collection of no known kind: only music collections can be imported</source>
        <translation>ist eine Tellico-Sammlung unbekannter Art: Nur Musiksammlungen können importiert werden</translation>
    </message>
    <message>
        <source>is a Tellico %1 collection: only music collections can be imported</source>
        <translation>ist eine Tellico-Sammlung vom Typ %1: Nur Musiksammlungen können importiert werden</translation>
    </message>
    <message>
        <source>Only the first %1 entries are read.</source>
        <translation>Nur die ersten %1 Einträge werden gelesen.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>kann nicht gelesen werden (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the entries before it are read.</source>
        <translation>Die Datei ist bei %1 beschädigt (%2); die Einträge davor werden gelesen.</translation>
    </message>
    <message>
        <source>holds no collection</source>
        <translation>enthält keine Sammlung</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 Wert(e) mit mehr als %2 Zeichen wurden gekürzt</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 Element(e) jenseits der Lesegrenzen wurden ausgelassen</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are cut to %2 characters</source>
        <translation>die Werte von &quot;%1&quot; werden auf %2 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>the image of &quot;%1&quot; is not imported (only the cover is)</source>
        <translation>das Bild von &quot;%1&quot; wird nicht importiert (nur das Cover)</translation>
    </message>
    <message>
        <source>disc %1 has %2 tracks; those after the first %3 are left out</source>
        <translation>Disc %1 hat %2 Tracks; alle nach den ersten %3 werden ausgelassen</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>die Länge &quot;%1&quot; von &quot;%2&quot; ist keine Länge</translation>
    </message>
    <message>
        <source>loan to %1</source>
        <translation>Verleih an %1</translation>
    </message>
    <message>
        <source>the entry %1 it names is not in the file</source>
        <translation>der genannte Eintrag %1 ist nicht in der Datei</translation>
    </message>
    <message>
        <source>a second loan (to %1) is not imported</source>
        <translation>ein zweiter Verleih (an %1) wird nicht importiert</translation>
    </message>
    <message>
        <source>the cover is larger than %1 bytes</source>
        <translation>das Cover ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is damaged (not base64)</source>
        <translation>das Cover &quot;%1&quot; ist beschädigt (kein Base64)</translation>
    </message>
    <message>
        <source>the cover %1</source>
        <translation>das Cover: %1</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not in the file (Tellico may keep it in its own folder)</source>
        <translation>das Cover &quot;%1&quot; ist nicht in der Datei (Tellico bewahrt es eventuell in seinem eigenen Ordner auf)</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>is a zip archive without tellico.xml, so no Tellico collection</source>
        <translation>ist ein ZIP-Archiv ohne tellico.xml und damit keine Tellico-Sammlung</translation>
    </message>
    <message>
        <source>Tellico Collection</source>
        <translation>Tellico-Sammlung</translation>
    </message>
    <message>
        <source>Tellico collections (*.tc *.xml)</source>
        <translation>Tellico-Sammlungen (*.tc *.xml)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>TfmAboutBase</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vertrieb</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfmAlbum</name>
    <message>
        <source>All (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;GIF files (*.gif);;JPEG files (*.jpg *.jpeg)</source>
        <translation>Alle (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;GIF-Dateien (*.gif);;JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Add &amp;Disc(s)</source>
        <translation>&amp;Disc(s) hinzufügen</translation>
    </message>
    <message>
        <source>Add Disc(s)</source>
        <translation>Disc(s) hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Header(s)</source>
        <translation>&amp;Überschrift(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add Header(s)</source>
        <translation>Überschrift(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Track(s)</source>
        <translation>&amp;Track(s) hinzufügen</translation>
    </message>
    <message>
        <source>Add Track(s)</source>
        <translation>Track(s) hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Subtrack(s)</source>
        <translation>&amp;Untertrack(s) hinzufügen</translation>
    </message>
    <message>
        <source>Add Subtrack(s)</source>
        <translation>Untertrack(s) hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Ausgewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Ausgewählten Eintrag entfernen</translation>
    </message>
    <message>
        <source>Scan and &amp;Query CDDB</source>
        <translation>Scannen und CDDB &amp;abfragen</translation>
    </message>
    <message>
        <source>Scan / Query CDDB for Selected Disc</source>
        <translation>Ausgewählte Disc scannen / in CDDB abfragen</translation>
    </message>
    <message>
        <source>E&amp;xpand All</source>
        <translation>Alle aus&amp;klappen</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Alle &amp;zuklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Drag and drop to move or reorder items</source>
        <translation>Ziehen und ablegen, um Einträge zu verschieben oder neu anzuordnen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Zweites Genre</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Sammeln</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Show Stretched</source>
        <translation>Gestreckt anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The cover picture of the album</source>
        <translation>Das Coverbild des Albums</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
</context>
<context>
    <name>TfmAudioFolders</name>
    <message>
        <source>Add Folders as Albums</source>
        <translation>Ordner als Alben hinzufügen</translation>
    </message>
    <message>
        <source>Add each checked folder as an &amp;album:</source>
        <translation>Jeden markierten Ordner als &amp;Album hinzufügen:</translation>
    </message>
    <message>
        <source>Album folders</source>
        <translation>Albumordner</translation>
    </message>
    <message>
        <source>There are no audio files in:
%1</source>
        <translation>In diesen Ordnern gibt es keine Audiodateien:
%1</translation>
    </message>
    <message>
        <source>These files could not be read and were left out:
%1</source>
        <translation>Diese Dateien konnten nicht gelesen werden und wurden ausgelassen:
%1</translation>
    </message>
</context>
<context>
    <name>TfmBackups</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Backup copies, newest first:</source>
        <translation>&amp;Sicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Albums in the copy: choose Look Inside.</source>
        <translation>Alben in der Kopie: wählen Sie „Inhalt ansehen“.</translation>
    </message>
    <message>
        <source>Albums in the copy</source>
        <translation>Alben in der Kopie</translation>
    </message>
    <message>
        <source>&amp;Look Inside</source>
        <translation>&amp;Inhalt ansehen</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This collection has not been saved to a file yet: it has no backups.</source>
        <translation>Diese Sammlung wurde noch nicht in einer Datei gespeichert: Sie hat keine Sicherungen.</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Kopien von „%1“ in „%2“</translation>
    </message>
    <message>
        <source>There are no backup copies of this collection yet.</source>
        <translation>Es gibt noch keine Sicherungen dieser Sammlung.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>The copy of %1 cannot be read: %2</source>
        <translation>Die Kopie vom %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&amp;Albums in the copy of %1 (%2):</source>
        <translation>&amp;Alben in der Kopie vom %1 (%2):</translation>
    </message>
    <message>
        <source>Replace the collection &quot;%1&quot; with the copy of %2?

The collection as it is now is kept as a backup first.</source>
        <translation>Die Sammlung „%1“ durch die Kopie vom %2 ersetzen?

Die Sammlung wird vorher in ihrem jetzigen Zustand gesichert.</translation>
    </message>
</context>
<context>
    <name>TfmBarcodeStack</name>
    <message>
        <source>Add Albums from a Stack of Barcodes</source>
        <translation>Alben aus einem Stapel Barcodes hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Barcodes, one a line (paste, type or scan them):</source>
        <translation>&amp;Barcodes, einer pro Zeile (einfügen, eintippen oder scannen):</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>Look up every barcode (Ctrl+Enter)</source>
        <translation>Alle Barcodes nachschlagen (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>&amp;Results (Space chooses a release to add):</source>
        <translation>&amp;Ergebnisse (Leertaste wählt eine Veröffentlichung zum Hinzufügen):</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>&amp;Add Chosen</source>
        <translation>Ausgewählte &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open a List of Barcodes</source>
        <translation>Liste von Barcodes öffnen</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Textdateien (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Paste, type or scan barcodes into the box, one a line.</source>
        <translation>Fügen Sie Barcodes in das Feld ein, tippen oder scannen Sie sie, einen pro Zeile.</translation>
    </message>
    <message>
        <source>Cancelled: Look Up again goes on with the %1 left.</source>
        <translation>Abgebrochen: Erneutes Nachschlagen fährt mit den %1 übrigen fort.</translation>
    </message>
    <message>
        <source>&amp;Add %1 Chosen</source>
        <translation>%1 ausgewählte &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>TfmBrowse</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>The cover picture of the album shown</source>
        <translation>Das Coverbild des angezeigten Albums</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
</context>
<context>
    <name>TfmBrowseBase</name>
    <message>
        <source>Browse Current List</source>
        <translation>Aktuelle Liste durchblättern</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karteikarte</translation>
    </message>
    <message>
        <source>for Browse Screen</source>
        <translation>für die Blätteransicht</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Batch</name>
    <message>
        <source>Not found in CDDB</source>
        <translation>Nicht in CDDB gefunden</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Batch Scanning &amp; Querying</source>
        <translation>Scannen und Abfragen im Stapel</translation>
    </message>
    <message>
        <source>&amp;Scan New CD</source>
        <translation>Neue CD &amp;scannen</translation>
    </message>
    <message>
        <source>Scan new CD and add it to the list</source>
        <translation>Neue CD scannen und zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Selected CD(s)...</source>
        <translation>Ausgewählte CD(s) &amp;entfernen...</translation>
    </message>
    <message>
        <source>Remove selected CD(s)</source>
        <translation>Ausgewählte CD(s) entfernen</translation>
    </message>
    <message>
        <source>&amp;Query CDDB for Selected CD(s)</source>
        <translation>Ausgewählte CD(s) in CDDB ab&amp;fragen</translation>
    </message>
    <message>
        <source>Query CDDB for selected CD(s)</source>
        <translation>Ausgewählte CD(s) in CDDB abfragen</translation>
    </message>
    <message>
        <source>Create &amp;New Album from Selected CD...</source>
        <translation>&amp;Neues Album aus ausgewählter CD...</translation>
    </message>
    <message>
        <source>Create new Album from selected CD</source>
        <translation>Neues Album aus ausgewählter CD erstellen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Auto &amp;Add</source>
        <translation>Auto-&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Auto Re&amp;move</source>
        <translation>Auto-Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>CDs</source>
        <translation>CDs</translation>
    </message>
    <message>
        <source>%1 CDs in scan list</source>
        <translation>%1 CDs in der Scanliste</translation>
    </message>
    <message>
        <source>CD %1 is already in the list</source>
        <translation>CD %1 ist bereits in der Liste</translation>
    </message>
    <message>
        <source>The scan list is full (%1 CDs)</source>
        <translation>Die Scanliste ist voll (%1 CDs)</translation>
    </message>
    <message>
        <source>CD %1 added to the list</source>
        <translation>CD %1 zur Liste hinzugefügt</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected CDs?</source>
        <translation>Möchten Sie die ausgewählten CDs wirklich entfernen?</translation>
    </message>
    <message>
        <source>Lookup failed: %1</source>
        <translation>Abfrage fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Info</name>
    <message>
        <source>Scan and Query CD</source>
        <translation>CD scannen und abfragen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Zweitgenre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Lookup log</source>
        <translation>Abfrageprotokoll</translation>
    </message>
    <message>
        <source>0 tracks</source>
        <translation>0 Tracks</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Track Title Contains: </source>
        <translation>Tracktitel enthält: </translation>
    </message>
    <message>
        <source>Title only</source>
        <translation>Nur Titel</translation>
    </message>
    <message>
        <source>Artist, then Title</source>
        <translation>Interpret, dann Titel</translation>
    </message>
    <message>
        <source>Title, then Artist</source>
        <translation>Titel, dann Interpret</translation>
    </message>
    <message>
        <source>Artist only</source>
        <translation>Nur Interpret</translation>
    </message>
    <message>
        <source>Separator between Artist and Title</source>
        <translation>Trennzeichen zwischen Interpret und Titel</translation>
    </message>
    <message>
        <source>/ (Slash)</source>
        <translation>/ (Schrägstrich)</translation>
    </message>
    <message>
        <source>\ (Backslash)</source>
        <translation>\ (Backslash)</translation>
    </message>
    <message>
        <source>- (Dash)</source>
        <translation>- (Bindestrich)</translation>
    </message>
    <message>
        <source>: (Colon)</source>
        <translation>: (Doppelpunkt)</translation>
    </message>
    <message>
        <source>; (Semicolon)</source>
        <translation>; (Semikolon)</translation>
    </message>
    <message>
        <source>( (Left Parenthesis)</source>
        <translation>( (öffnende Klammer)</translation>
    </message>
    <message>
        <source>&apos; (Single Quote)</source>
        <translation>&apos; (einfaches Anführungszeichen)</translation>
    </message>
    <message>
        <source>&quot; (Double Quote)</source>
        <translation>&quot; (doppeltes Anführungszeichen)</translation>
    </message>
    <message>
        <source>Use Track Notes</source>
        <translation>Track-Notizen verwenden</translation>
    </message>
    <message>
        <source>As Comments</source>
        <translation>Als Kommentar</translation>
    </message>
    <message>
        <source>As Artist</source>
        <translation>Als Interpret</translation>
    </message>
    <message>
        <source>Don&apos;t Use</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>Track Title Format :</source>
        <translation>Format des Tracktitels:</translation>
    </message>
    <message>
        <source>Scan/Query</source>
        <translation>Scannen/Abfragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show &amp;All Info</source>
        <translation>&amp;Alle Infos zeigen</translation>
    </message>
    <message>
        <source>Music &amp;Browser</source>
        <translation>Musik-&amp;Browser</translation>
    </message>
    <message>
        <source>Fetch cover picture</source>
        <translation>Cover abrufen</translation>
    </message>
    <message>
        <source>MusicBrainz only: fetch each match&apos;s front cover from the Cover Art Archive</source>
        <translation>Nur MusicBrainz: das Frontcover jedes Treffers aus dem Cover Art Archive abrufen</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>The cover picture of the chosen match</source>
        <translation>Das Cover des gewählten Treffers</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>Only Scan Info</source>
        <translation>Nur Scan-Infos</translation>
    </message>
    <message>
        <source>%1 Query failed</source>
        <translation>%1-Abfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>Treffer %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 Tracks (Gesamtlänge: %2)</translation>
    </message>
    <message>
        <source>Open the page of this release in your browser</source>
        <translation>Die Seite dieser Veröffentlichung im Browser öffnen</translation>
    </message>
    <message>
        <source>CDDB has no music browser page for its discs</source>
        <translation>CDDB hat keine Musikbrowser-Seite für seine Discs</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to update the selected Disc?</source>
        <translation>Diese CD ist bereits in Ihrer Datenbank. Möchten Sie die ausgewählte Disc trotzdem aktualisieren?</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to add it as a new Album?</source>
        <translation>Diese CD ist bereits in Ihrer Datenbank. Möchten Sie sie trotzdem als neues Album hinzufügen?</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Settings</name>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB-Einstellungen</translation>
    </message>
    <message>
        <source>Disc Database</source>
        <translation>CD-Datenbank</translation>
    </message>
    <message>
        <source>CDDB server</source>
        <translation>CDDB-Server</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>Die&amp;nst</translation>
    </message>
    <message>
        <source>C&amp;DDB server</source>
        <translation>C&amp;DDB-Server</translation>
    </message>
    <message>
        <source>&amp;MusicBrainz</source>
        <translation>&amp;MusicBrainz</translation>
    </message>
    <message>
        <source>C&amp;over Art Archive</source>
        <translation>C&amp;over Art Archive</translation>
    </message>
    <message>
        <source>CDDB Registration Info</source>
        <translation>CDDB-Registrierung</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>(if you need to use a proxy, fill in the proxy info below before registering)</source>
        <translation>(wenn Sie einen Proxy brauchen, tragen Sie die Proxy-Daten unten vor dem Registrieren ein)</translation>
    </message>
    <message>
        <source>Register...</source>
        <translation>Registrieren...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy-Informationen</translation>
    </message>
    <message>
        <source>Proxy &amp;Server</source>
        <translation>Proxy-&amp;Server</translation>
    </message>
    <message>
        <source>Proxy Po&amp;rt</source>
        <translation>Proxy-&amp;Port</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Pass&amp;wort</translation>
    </message>
    <message>
        <source>The password is kept in plain text in the settings file.</source>
        <translation>Das Passwort wird im Klartext in der Einstellungsdatei gespeichert.</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <translation>Lokaler Zwischenspeicher</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>P&amp;fad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Flush Local Cache</source>
        <translation>Zwischenspeicher leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>About CDDB</source>
        <translation>Über CDDB</translation>
    </message>
    <message>
        <source>[Not Registered]</source>
        <translation>[Nicht registriert]</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable address: it needs http:// or https:// and a host.</source>
        <translation>„%1“ ist keine verwendbare Adresse: Sie braucht http:// oder https:// und einen Host.</translation>
    </message>
    <message>
        <source>Please choose a folder for storing CDDB Local Cache files.</source>
        <translation>Bitte wählen Sie einen Ordner für die Dateien des lokalen CDDB-Zwischenspeichers.</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Submit</name>
    <message>
        <source>Submit Album to CDDB</source>
        <translation>Album an CDDB senden</translation>
    </message>
    <message>
        <source>Album-Title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>Disc-Title</source>
        <translation>Disc-Titel</translation>
    </message>
    <message>
        <source>Album- and Disc-Title</source>
        <translation>Album- und Disc-Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Choose the Genre</source>
        <translation>Genre wählen</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Zweitgenre</translation>
    </message>
    <message>
        <source>Choose the Secondary Genre</source>
        <translation>Zweitgenre wählen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Submit &amp;Notes</source>
        <translation>&amp;Notizen senden</translation>
    </message>
    <message>
        <source>Submit &amp;Track Notes</source>
        <translation>&amp;Track-Notizen senden</translation>
    </message>
    <message>
        <source>Submit &amp;Header Info</source>
        <translation>Über&amp;schriften senden</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Scan/Check</source>
        <translation>Scannen/Prüfen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Retry Genre List</source>
        <translation>Genreliste e&amp;rneut abrufen</translation>
    </message>
    <message>
        <source>Title =</source>
        <translation>Titel =</translation>
    </message>
    <message>
        <source>Disc %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 Tracks (Gesamtlänge: %2)</translation>
    </message>
    <message>
        <source>Scan / Check failed.</source>
        <translation>Scannen / Prüfen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions. Its page for adding this disc&apos;s id to a release has been opened in your browser; log in there to attach it.</source>
        <translation>MusicBrainz nimmt keine direkten Einsendungen an. Seine Seite zum Hinzufügen der ID dieser Disc zu einer Veröffentlichung wurde in Ihrem Browser geöffnet; melden Sie sich dort an, um sie zuzuordnen.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions, and its page for adding this disc&apos;s id could not be opened in a browser.</source>
        <translation>MusicBrainz nimmt keine direkten Einsendungen an, und seine Seite zum Hinzufügen der ID dieser Disc konnte nicht im Browser geöffnet werden.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page opened.</source>
        <translation>MusicBrainz-Einsendeseite geöffnet.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page not opened.</source>
        <translation>MusicBrainz-Einsendeseite nicht geöffnet.</translation>
    </message>
    <message>
        <source>CDDB submission failed.</source>
        <translation>Senden an CDDB fehlgeschlagen.</translation>
    </message>
    <message>
        <source>CDDB submission complete.</source>
        <translation>Senden an CDDB abgeschlossen.</translation>
    </message>
    <message>
        <source>The genre list could not be retrieved: %1</source>
        <translation>Die Genreliste konnte nicht abgerufen werden: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddbRegistration</name>
    <message>
        <source>CDDB Registration</source>
        <translation>CDDB-Registrierung</translation>
    </message>
    <message>
        <source>The disc database is told a nick name and an e-mail address with each look-up and submission.</source>
        <translation>Die CD-Datenbank erhält bei jeder Abfrage und Einsendung einen Spitznamen und eine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>&amp;Nick Name:</source>
        <translation>&amp;Spitzname:</translation>
    </message>
    <message>
        <source>&amp;E-mail Address:</source>
        <translation>&amp;E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter a nick name.</source>
        <translation>Bitte geben Sie einen Spitznamen ein.</translation>
    </message>
    <message>
        <source>Please enter an e-mail address such as name@example.org.</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse wie name@example.org ein.</translation>
    </message>
</context>
<context>
    <name>TfmCreditAction</name>
    <message>
        <source>Select Drag Action</source>
        <translation>Aktion beim Ziehen wählen</translation>
    </message>
    <message>
        <source>What do you want to happen?</source>
        <translation>Was soll geschehen?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfmDataItemBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Möchten Sie die Änderungen an diesem Eintrag wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Edit Secondary %1</source>
        <translation>Zweites %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>TfmExportAsciiBase</name>
    <message>
        <source>Export to ASCII</source>
        <translation>Als ASCII exportieren</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Space ( )</source>
        <translation>Leerzeichen ( )</translation>
    </message>
    <message>
        <source>Text Qualifier</source>
        <translation>Textbegrenzer</translation>
    </message>
    <message>
        <source>Double Quote (&quot;)</source>
        <translation>Doppeltes Anführungszeichen (&quot;)</translation>
    </message>
    <message>
        <source>Single Quote (&apos;)</source>
        <translation>Einfaches Anführungszeichen (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>&amp;Include Field Names on First Row</source>
        <translation>&amp;Feldnamen in der ersten Zeile</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark (for spreadsheets)</source>
        <translation>UTF-8-Byte-Order-Mark (für Tabellenkalkulationen)</translation>
    </message>
    <message>
        <source>The delimiter is the character that will be exported between the fields.</source>
        <translation>Das Trennzeichen wird zwischen den Feldern ausgegeben.</translation>
    </message>
    <message>
        <source>The text qualifier is the character that encloses all fields in the export.</source>
        <translation>Der Textbegrenzer ist das Zeichen, das jedes Feld im Export umschließt.</translation>
    </message>
    <message>
        <source>A qualifier inside a value is doubled. With None, a delimiter inside a value cannot be told from the one between fields, and line breaks become blanks.</source>
        <translation>Ein Textbegrenzer innerhalb eines Werts wird verdoppelt. Bei „Keiner“ ist ein Trennzeichen in einem Wert nicht von dem zwischen Feldern zu unterscheiden, und Zeilenumbrüche werden zu Leerzeichen.</translation>
    </message>
    <message>
        <source>ASCII Files (*.txt *.csv);;All files (*)</source>
        <translation>ASCII-Dateien (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>for ASCII Export</source>
        <translation>für den ASCII-Export</translation>
    </message>
    <message>
        <source>Export to ASCII file</source>
        <translation>In ASCII-Datei exportieren</translation>
    </message>
</context>
<context>
    <name>TfmExportBase</name>
    <message>
        <source>Fields...</source>
        <translation>Felder...</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>&amp;Destination File</source>
        <translation>&amp;Zieldatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter the name of the destination file.</source>
        <translation>Bitte geben Sie den Namen der Zieldatei ein.</translation>
    </message>
</context>
<context>
    <name>TfmExportHtmlBase</name>
    <message>
        <source>Export to HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Rahmen</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;All files (*)</source>
        <translation>HTML-Dateien (*.htm *.html);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>for HTML Export</source>
        <translation>für den HTML-Export</translation>
    </message>
</context>
<context>
    <name>TfmExportWeb</name>
    <message>
        <source>Pocket Catalogue (Web)</source>
        <translation>Taschenkatalog (Web)</translation>
    </message>
    <message>
        <source>Writes the %1 albums as a web page in a folder of its own: copy the folder to a phone or a synced folder and open index.html in any browser, offline.</source>
        <translation>Schreibt die %1 Alben als Webseite in einen eigenen Ordner: Kopieren Sie den Ordner auf ein Telefon oder in einen synchronisierten Ordner und öffnen Sie index.html in einem beliebigen Browser, auch offline.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Include &amp;covers</source>
        <translation>&amp;Cover einschließen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Cover &amp;size:</source>
        <translation>Cover&amp;größe:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pocket Catalogue Folder</source>
        <translation>Ordner des Taschenkatalogs</translation>
    </message>
    <message>
        <source>Choose the folder the catalogue goes to.</source>
        <translation>Wählen Sie den Ordner für den Katalog.</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaults</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Use Current Date</source>
        <translation>Aktuelles Datum verwenden</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaultsBase</name>
    <message>
        <source>Field Defaults</source>
        <translation>Feldvorgaben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfmFieldNamesBase</name>
    <message>
        <source>Field Names</source>
        <translation>Feldnamen</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Eigener Name</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename (F2)</source>
        <translation>Umbenennen (F2)</translation>
    </message>
    <message>
        <source>Use ampersands (&amp;) in the names to define shortcut keys for the Edit screens</source>
        <translation>Mit einem kaufmännischen Und (&amp;) in den Namen legen Sie Tastenkürzel für die Bearbeitungsfenster fest</translation>
    </message>
</context>
<context>
    <name>TfmFilter</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>between</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 bis</translation>
    </message>
</context>
<context>
    <name>TfmFilterBase</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Combination</source>
        <translation>&amp;Verknüpfung</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Case &amp;Sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>Filter &amp;leeren</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Albums to import</source>
        <translation>Zu importierende Alben</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Albums left out</source>
        <translation>Ausgelassene Alben</translation>
    </message>
    <message>
        <source>Import the &amp;others</source>
        <translation>&amp;Die anderen importieren</translation>
    </message>
    <message>
        <source>Import nothin&amp;g</source>
        <translation>&amp;Nichts importieren</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>The file gives %1 albums.</source>
        <translation>Die Datei ergibt %1 Alben.</translation>
    </message>
    <message>
        <source>The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.</source>
        <translation>Die Datei ergibt %1 Alben. %2 Zeilen können nicht gelesen werden; sie stehen auf der nächsten Seite.</translation>
    </message>
    <message>
        <source>These %1 rows of the file cannot be read:</source>
        <translation>Diese %1 Zeilen der Datei können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>The file holds no albums to import.</source>
        <translation>Die Datei enthält keine Alben zum Importieren.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 Alben importiert</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 rows were left out.</source>
        <translation>%1 Zeilen wurden ausgelassen.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>This version of Music Almanac cannot import this kind of file.</source>
        <translation>Diese Version von Music Almanac kann diese Art Datei nicht importieren.</translation>
    </message>
</context>
<context>
    <name>TfmLend</name>
    <message>
        <source>Lend</source>
        <translation>Verleihen</translation>
    </message>
    <message>
        <source>Lent to</source>
        <translation>Verliehen an</translation>
    </message>
    <message>
        <source>Due back</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>Ver&amp;leihen</translation>
    </message>
    <message>
        <source>Lent &amp;to:</source>
        <translation>&amp;Verliehen an:</translation>
    </message>
    <message>
        <source>&amp;Due back:</source>
        <translation>&amp;Fällig am:</translation>
    </message>
</context>
<context>
    <name>TfmLookupItemBase</name>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Fill the name parts from the display name</source>
        <translation>Namensteile aus dem Anzeigenamen füllen</translation>
    </message>
    <message>
        <source>Build the display name from the name parts</source>
        <translation>Anzeigenamen aus den Namensteilen bilden</translation>
    </message>
    <message>
        <source>The Display Name is used on screen and in reports. It is required and cannot be empty.
Examples: &quot;Jo Rivers&quot; for a person, &quot;The Lanterns&quot; for a band.</source>
        <translation>Der Anzeigename erscheint auf dem Bildschirm und in Berichten. Er ist erforderlich und darf nicht leer sein.
Beispiele: „Jo Rivers“ für eine Person, „The Lanterns“ für eine Band.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Display Name</source>
        <translation>&amp;Anzeigename</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Nachname</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Vorname</translation>
    </message>
    <message>
        <source>&amp;The</source>
        <translation>A&amp;rtikel</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>Sortiername</translation>
    </message>
</context>
<context>
    <name>TfmLookupListBase</name>
    <message>
        <source>Lookup Lists</source>
        <translation>Auswahllisten</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Ausgewählte Einträge entfernen</translation>
    </message>
    <message>
        <source>Select Unused</source>
        <translation>Unbenutzte auswählen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Liste auswählen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste: %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Die Datei „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Add %1 Albums by Barcode</source>
        <translation>%1 Alben per Barcode hinzufügen</translation>
    </message>
    <message>
        <source>%1 albums added to the collection; the collection is not saved.</source>
        <translation>%1 Alben zur Sammlung hinzugefügt; die Sammlung ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 albums added to the collection and saved.</source>
        <translation>%1 Alben zur Sammlung hinzugefügt und gespeichert.</translation>
    </message>
    <message>
        <source>The collection was loaded again from its file: the album &quot;%1&quot; is not in it.</source>
        <translation>Die Sammlung wurde erneut aus ihrer Datei geladen: Das Album „%1“ ist nicht darin.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection; the collection is not saved.</source>
        <translation>Album „%1“ zur Sammlung hinzugefügt; die Sammlung ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection and saved.</source>
        <translation>Album „%1“ zur Sammlung hinzugefügt und gespeichert.</translation>
    </message>
    <message>
        <source>Add %1 Albums</source>
        <translation>%1 Alben hinzufügen</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Import von %1 %2</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Fehler beim Initialisieren von CddbControl.dll; bitte installieren Sie Music Almanac neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>The CD drive &quot;%1&quot; is a virtual drive: there is no CD player to start for it.</source>
        <translation>Das CD-Laufwerk „%1“ ist ein virtuelles Laufwerk: Dafür kann kein CD-Player gestartet werden.</translation>
    </message>
    <message>
        <source>No CD player is registered for audio CDs on this desktop.</source>
        <translation>Auf diesem Desktop ist kein CD-Player für Audio-CDs eingerichtet.</translation>
    </message>
    <message>
        <source>The CD player &quot;%1&quot; could not be started.</source>
        <translation>Der CD-Player „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails now?</source>
        <translation>Cover-Miniaturen jetzt reparieren?</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Cover-Miniaturen reparieren</translation>
    </message>
    <message>
        <source>The CDDB server did not answer.</source>
        <translation>Der CDDB-Server hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>You have the latest version of the CDDB Control</source>
        <translation>Sie haben die neueste Version von CDDB Control</translation>
    </message>
    <message>
        <source>A newer version of the CDDB control is available. Would you like to update it now?</source>
        <translation>Eine neuere Version von CDDB Control ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>If you choose &apos;Yes&apos;, Music Almanac will shutdown for the upgrade.</source>
        <translation>Wenn Sie „Ja“ wählen, wird Music Almanac für die Aktualisierung beendet.</translation>
    </message>
    <message>
        <source>No album is on loan.</source>
        <translation>Kein Album ist verliehen.</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Datei nicht gefunden:</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>The cover picture of the selected album</source>
        <translation>Das Coverbild des gewählten Albums</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>Cover / Notes</source>
        <translation>Cover / Notizen</translation>
    </message>
    <message>
        <source>CDDB Music Browser</source>
        <translation>CDDB-Musikbrowser</translation>
    </message>
</context>
<context>
    <name>TfmMainBase</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>About Music Almanac</source>
        <translation>Über Music Almanac</translation>
    </message>
</context>
<context>
    <name>TfmMp3Explorer</name>
    <message>
        <source>Create &amp;New Album</source>
        <translation>&amp;Neues Album anlegen</translation>
    </message>
    <message>
        <source>Create New Album from Current Audio File List (Ctrl+N)</source>
        <translation>Neues Album aus der aktuellen Liste der Audiodateien anlegen (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>Play selected audio file</source>
        <translation>Gewählte Audiodatei abspielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show &amp;Flat List</source>
        <translation>&amp;Flache Liste</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found</source>
        <translation>Der Ordner „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Datei nicht gefunden:</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection.</source>
        <translation>Album „%1“ wurde zur Sammlung hinzugefügt.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was made from this folder a moment ago. Make another album of it?</source>
        <translation>Das Album „%1“ wurde eben erst aus diesem Ordner angelegt. Noch ein Album daraus anlegen?</translation>
    </message>
    <message>
        <source>Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer</source>
        <translation>Audio-Ordner (MP3, FLAC, Ogg, Opus, M4A...) - MP3-Explorer</translation>
    </message>
    <message>
        <source>These files and folders are left out: their names are not valid UTF-8.
</source>
        <translation>Diese Dateien und Ordner werden ausgelassen: Ihre Namen sind kein gültiges UTF-8.
</translation>
    </message>
</context>
<context>
    <name>TfmPrefs</name>
    <message>
        <source>CD-ROM drive used for scanning CDs:</source>
        <translation>CD-ROM-Laufwerk zum Einlesen von CDs:</translation>
    </message>
    <message>
        <source>Show &quot;In Collection&quot; Indicator in Tree</source>
        <translation>Markierung „In der Sammlung“ im Baum anzeigen</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Cover Picture Files</source>
        <translation>Basisordner für &amp;Coverbilder</translation>
    </message>
    <message>
        <source>Select a base folder for cover files</source>
        <translation>Basisordner für Coverdateien auswählen</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Lyrics Files</source>
        <translation>Basisordner für Liedte&amp;xtdateien</translation>
    </message>
    <message>
        <source>Select a base folder for lyrics files</source>
        <translation>Basisordner für Liedtextdateien auswählen</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Audio Files</source>
        <translation>Basisordner für &amp;Audiodateien</translation>
    </message>
    <message>
        <source>Select a base folder for audio files.</source>
        <translation>Basisordner für Audiodateien auswählen.</translation>
    </message>
    <message>
        <source>&amp;Windows Directory (where CdPlayer.ini is kept)</source>
        <translation>&amp;Windows-Verzeichnis (mit der CdPlayer.ini)</translation>
    </message>
    <message>
        <source>Select the Windows directory</source>
        <translation>Windows-Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>The Wine prefix&apos;s drive_c/windows</source>
        <translation>drive_c/windows des Wine-Präfixes</translation>
    </message>
    <message>
        <source>CD &amp;Valet Database Folder</source>
        <translation>Datenbankordner von CD &amp;Valet</translation>
    </message>
    <message>
        <source>Select the folder of the CD Valet database</source>
        <translation>Ordner der CD-Valet-Datenbank auswählen</translation>
    </message>
    <message>
        <source>The folder CD Valet&apos;s registry entry names</source>
        <translation>Der Ordner aus dem Registry-Eintrag von CD Valet</translation>
    </message>
    <message>
        <source>%1 (virtual drive in %2)</source>
        <translation>%1 (virtuelles Laufwerk in %2)</translation>
    </message>
    <message>
        <source>Select the file of a virtual drive</source>
        <translation>Datei eines virtuellen Laufwerks auswählen</translation>
    </message>
    <message>
        <source>Virtual drives (*.txt *.toc);;All files (*)</source>
        <translation>Virtuelle Laufwerke (*.txt *.toc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Virtual drive...</source>
        <translation>Virtuelles Laufwerk...</translation>
    </message>
</context>
<context>
    <name>TfmPrefsBase</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>Ask for confirmation ...</source>
        <translation>Bestätigung verlangen ...</translation>
    </message>
    <message>
        <source>when removing items.</source>
        <translation>beim Entfernen von Einträgen.</translation>
    </message>
    <message>
        <source>when cancelling in data entry screens.</source>
        <translation>beim Abbrechen in Eingabefenstern.</translation>
    </message>
    <message>
        <source>Show &amp;Sort Names for Lookup Items</source>
        <translation>Sortier&amp;namen der Auswahllisten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Auto Increment Index</source>
        <translation>Index &amp;automatisch erhöhen</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>S&amp;prache (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>&amp;Backups</source>
        <translation>&amp;Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Keep a backup copy of the collection file before each save</source>
        <translation>Vor jedem Speichern eine Sicherungs&amp;kopie der Sammlungsdatei anlegen</translation>
    </message>
    <message>
        <source>Backup f&amp;older (empty for the program&apos;s own):</source>
        <translation>&amp;Verzeichnis für Sicherungen (leer für das programmeigene):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select a folder for backup copies</source>
        <translation>Ordner für Sicherungskopien auswählen</translation>
    </message>
    <message>
        <source>&amp;Saves kept, newest first:</source>
        <translation>&amp;Letzte Speicherstände behalten:</translation>
    </message>
    <message>
        <source>Then one copy a &amp;day, for days:</source>
        <translation>Dann eine Kopie pro &amp;Tag, für Tage:</translation>
    </message>
    <message>
        <source>Then one copy a &amp;month, for months:</source>
        <translation>Dann eine Kopie pro &amp;Monat, für Monate:</translation>
    </message>
    <message>
        <source>At most %1 copies of each collection are kept.</source>
        <translation>Von jeder Sammlung werden höchstens %1 Kopien aufbewahrt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Preview of report &quot;%1&quot;</source>
        <translation>Vorschau des Berichts „%1“</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>TfmPrintAlbums</name>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Field Value</source>
        <translation>Feldwert</translation>
    </message>
    <message>
        <source>Print Albums</source>
        <translation>Alben drucken</translation>
    </message>
    <message>
        <source>Show Album Name Header</source>
        <translation>Albumnamen als Überschrift</translation>
    </message>
    <message>
        <source>Show Cover And Comments</source>
        <translation>Cover und Kommentare zeigen</translation>
    </message>
    <message>
        <source>Start Each Album On New Page</source>
        <translation>Jedes Album auf neuer Seite</translation>
    </message>
    <message>
        <source>Album Fields...</source>
        <translation>Albumfelder...</translation>
    </message>
    <message>
        <source>Track Fields...</source>
        <translation>Trackfelder...</translation>
    </message>
    <message>
        <source>Album Field Layout</source>
        <translation>Anordnung der Albumfelder</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <source>Tabular</source>
        <translation>Als Tabelle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Album Fields</source>
        <translation>Albumfelder</translation>
    </message>
    <message>
        <source>Track Fields</source>
        <translation>Trackfelder</translation>
    </message>
    <message>
        <source>&amp;Album Fields...</source>
        <translation>&amp;Albumfelder...</translation>
    </message>
    <message>
        <source>&amp;Track Fields...</source>
        <translation>&amp;Trackfelder...</translation>
    </message>
    <message>
        <source>for Album Report</source>
        <translation>für Albumbericht</translation>
    </message>
</context>
<context>
    <name>TfmPrintListBase</name>
    <message>
        <source>Print List</source>
        <translation>Liste drucken</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>Berichts&amp;titel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Row S&amp;hading</source>
        <translation>Zeilen sch&amp;attieren</translation>
    </message>
    <message>
        <source>Hide Repeating Sort Val&amp;ues</source>
        <translation>Wiederholte Sortier&amp;werte ausblenden</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>Spalten&amp;breite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>S&amp;palten...</translation>
    </message>
    <message>
        <source>&amp;Sort Order...</source>
        <translation>&amp;Sortierung...</translation>
    </message>
    <message>
        <source>&amp;Fit Columns to Text</source>
        <translation>Spalten an &amp;Inhalt anpassen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Right click Report Title or List to change fonts</source>
        <translation>Rechtsklick auf Berichtstitel oder Liste ändert die Schriften</translation>
    </message>
    <message>
        <source>&amp;List Font...</source>
        <translation>&amp;Listenschrift...</translation>
    </message>
    <message>
        <source>&amp;Title Font...</source>
        <translation>&amp;Titelschrift...</translation>
    </message>
    <message>
        <source>for List Report</source>
        <translation>für Listenbericht</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfmReleaseSearch</name>
    <message>
        <source>Add Album from the Web</source>
        <translation>Album aus dem Web hinzufügen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>Interpret und Titel</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Veröffentlichungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>The cover picture of the selected release</source>
        <translation>Das Cover der ausgewählten Veröffentlichung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>digits, or scan the barcode</source>
        <translation>Ziffern, oder Barcode scannen</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>catalogue number</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>No release found.</source>
        <translation>Keine Veröffentlichung gefunden.</translation>
    </message>
    <message>
        <source>Found one release.</source>
        <translation>Eine Veröffentlichung gefunden.</translation>
    </message>
    <message>
        <source>Found %1 releases.</source>
        <translation>%1 Veröffentlichungen gefunden.</translation>
    </message>
</context>
<context>
    <name>TfmSelectFieldsBase</name>
    <message>
        <source>Available Fields:</source>
        <translation>Verfügbare Felder:</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>Verfügbare Felder</translation>
    </message>
    <message>
        <source>Selected Fields:</source>
        <translation>Ausgewählte Felder:</translation>
    </message>
    <message>
        <source>Selected Fields</source>
        <translation>Ausgewählte Felder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Drag and drop to add fields, remove fields or change the field order</source>
        <translation>Ziehen und ablegen, um Felder hinzuzufügen, zu entfernen oder die Reihenfolge zu ändern</translation>
    </message>
</context>
<context>
    <name>TfmShowHint</name>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Tip: Adding a new value is also possible by typing it directly into the field. It will be added automatically to  the lookup list.</source>
        <translation>Tipp: Einen neuen Wert können Sie auch direkt in das Feld eingeben. Er wird dann automatisch in die Auswahlliste aufgenommen.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Your music, catalogued</source>
        <translation>Ihre Musik, katalogisiert</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Loading the collection...</source>
        <translation>Die Sammlung wird geladen...</translation>
    </message>
</context>
<context>
    <name>TfmStats</name>
    <message>
        <source>&amp;Album View</source>
        <translation>&amp;Albumansicht</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Albumansicht</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>&amp;Trackansicht</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Trackansicht</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
</context>
<context>
    <name>TfmStatsBase</name>
    <message>
        <source>Save as Image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Auswahlliste wählen</translation>
    </message>
    <message>
        <source>Order by Count</source>
        <translation>Nach Anzahl</translation>
    </message>
    <message>
        <source>Order by Name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation>Als B&amp;ild speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Chart Page</source>
        <translation>Diagrammseite</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Auswahlliste: %1</translation>
    </message>
    <message>
        <source>No item has a value of &quot;%1&quot;.</source>
        <translation>Kein Eintrag hat einen Wert für „%1“.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Nr Items in database: %1</source>
        <translation>Einträge in der Datenbank: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the chart as a PDF file instead?</source>
        <translation>Es ist kein Drucker eingerichtet. Das Diagramm stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;SVG Images (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Bilder (*.svg)</translation>
    </message>
</context>
<context>
    <name>TfmTrack</name>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;Wave Files (*.wav);;All Files (*)</source>
        <translation>MP3-Dateien (*.mp3);;Real-Audio-Dateien (*.ra *.rmx);;Liquid-Audio-Dateien (*.lqt);;a2b-Musikdateien (*.mes);;Wave-Dateien (*.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Clear Disc IDs</source>
        <translation>Disc-IDs löschen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Personal / User Defined</source>
        <translation>Persönlich / Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Zweites Genre</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Liedtextdatei</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Möchten Sie die Änderungen an diesem Eintrag wirklich verwerfen?</translation>
    </message>
    <message>
        <source>[Not a text file]</source>
        <translation>[Keine Textdatei]</translation>
    </message>
    <message>
        <source>[File not found]</source>
        <translation>[Datei nicht gefunden]</translation>
    </message>
    <message>
        <source>Create Lyrics File</source>
        <translation>Liedtextdatei anlegen</translation>
    </message>
    <message>
        <source>Error creating file &quot;%1&quot;</source>
        <translation>Fehler beim Anlegen der Datei „%1“</translation>
    </message>
    <message>
        <source>Open Lyrics File</source>
        <translation>Liedtextdatei öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file</source>
        <translation>„%1“ ist keine Textdatei</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>File not found:
%1</source>
        <translation>Datei nicht gefunden:
%1</translation>
    </message>
</context>
<context>
    <name>TitleLayout</name>
    <message>
        <source>Artist %1 Title %2</source>
        <translation>Interpret %1 Titel %2</translation>
    </message>
    <message>
        <source>Title %1 Artist %2</source>
        <translation>Titel %1 Interpret %2</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Change Folder Field</source>
        <translation>Ordnerfeld ändern</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+F)</source>
        <translation>Schnellsuche (Ctrl+F)</translation>
    </message>
    <message>
        <source>CDDB</source>
        <translation>CDDB</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>ToolbarMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Logo</source>
        <translation>&amp;Logo</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>Werkzeugleiste &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Default Toolbar</source>
        <translation>Standard-Werkzeugleiste wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;CDDB</source>
        <translation>&amp;CDDB</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
</context>
<context>
    <name>TrackEditing</name>
    <message>
        <source>Add Disc(s): %1</source>
        <translation>Disc(s) hinzufügen: %1</translation>
    </message>
    <message>
        <source>Add Header(s): %1</source>
        <translation>Überschrift(en) hinzufügen: %1</translation>
    </message>
    <message>
        <source>Add Track(s): %1</source>
        <translation>Track(s) hinzufügen: %1</translation>
    </message>
    <message>
        <source>Add Subtrack(s): %1</source>
        <translation>Untertrack(s) hinzufügen: %1</translation>
    </message>
    <message>
        <source>Edit Header %1: %2</source>
        <translation>Überschrift %1 bearbeiten: %2</translation>
    </message>
    <message>
        <source>Edit Disc %1: %2</source>
        <translation>Disc %1 bearbeiten: %2</translation>
    </message>
    <message>
        <source>Edit Subtrack %1: %2</source>
        <translation>Untertrack %1 bearbeiten: %2</translation>
    </message>
    <message>
        <source>Edit Track %1: %2</source>
        <translation>Track %1 bearbeiten: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be run as a program and is not opened</source>
        <translation>„%1“ könnte als Programm ausgeführt werden und wird nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>TrpAlbums</name>
    <message>
        <source>Album Report</source>
        <translation>Albumbericht</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Icons/Thumbnails</source>
        <translation>&amp;Symbole/Miniaturen</translation>
    </message>
    <message>
        <source>Icons/Thumbnails</source>
        <translation>Symbole/Miniaturen</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>S&amp;palten...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Sort Order...</source>
        <translation>Sortierung...</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Show Empty Folders</source>
        <translation>Leere Ordner anzeigen</translation>
    </message>
    <message>
        <source>&amp;Browse Current List...</source>
        <translation>Aktuelle Liste d&amp;urchblättern...</translation>
    </message>
    <message>
        <source>&amp;Album View</source>
        <translation>&amp;Albenansicht</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Albenansicht</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>&amp;Trackansicht</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Trackansicht</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>T&amp;oolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Keine Ordner</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Ordner: %1</translation>
    </message>
</context>
</TS>
