<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlbumEditing</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>‘%1’ is geen geldig bedrag</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 is wrong (it should be %3). The barcode is kept as typed; please check it against the sleeve.</source>
        <translation>Het controlecijfer van de %1-streepjescode %2 is onjuist (het zou %3 moeten zijn). De streepjescode blijft zoals ingevoerd; controleer deze aan de hand van de hoes.</translation>
    </message>
    <message>
        <source>The barcode %1 is already in the collection: %2</source>
        <translation>De streepjescode %1 staat al in de verzameling: %2</translation>
    </message>
    <message>
        <source>Edit Album</source>
        <translation>Album bewerken</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Album toevoegen</translation>
    </message>
    <message>
        <source>Edit Album: %1</source>
        <translation>Album bewerken: %1</translation>
    </message>
    <message>
        <source>Add Album: %1</source>
        <translation>Album toevoegen: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Dit is geen geldige verzameling</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a collection that can be read: %2</source>
        <translation>De reservekopie &quot;%1&quot; is geen leesbare verzameling: %2</translation>
    </message>
</context>
<context>
    <name>BarcodeStack</name>
    <message>
        <source>In your collection: %1</source>
        <translation>In uw verzameling: %1</translation>
    </message>
    <message>
        <source>On your wanted list: %1</source>
        <translation>Op uw lijst met gezochte albums: %1</translation>
    </message>
    <message>
        <source>Not in your collection.</source>
        <translation>Niet in uw verzameling.</translation>
    </message>
    <message>
        <source>The check digit of this %1 is wrong (it should be %2).</source>
        <translation>Het controlecijfer van deze %1 is onjuist (het moet %2 zijn).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 KiB; a list of barcodes is much smaller.</source>
        <translation>Het bestand &quot;%1&quot; is groter dan %2 KiB; een lijst met streepjescodes is veel kleiner.</translation>
    </message>
    <message>
        <source>Not looked up</source>
        <translation>Niet opgezocht</translation>
    </message>
    <message>
        <source>Not a barcode</source>
        <translation>Geen streepjescode</translation>
    </message>
    <message>
        <source>%1 releases</source>
        <translation>%1 uitgaven</translation>
    </message>
    <message>
        <source>No release found</source>
        <translation>Geen uitgave gevonden</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Gevonden: %1</translation>
    </message>
    <message>
        <source>Looking up %1 of %2: %3</source>
        <translation>%1 van %2 opzoeken: %3</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>%1 van %2 lezen: %3</translation>
    </message>
    <message>
        <source>Cancelled; no album was added.</source>
        <translation>Geannuleerd; er is geen album toegevoegd.</translation>
    </message>
    <message>
        <source>The release of %1 could not be read: %2</source>
        <translation>De uitgave van %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gevonden</translation>
    </message>
    <message>
        <source>%1 with several releases</source>
        <translation>%1 met meerdere uitgaven</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>%1 in your collection</source>
        <translation>%1 in uw verzameling</translation>
    </message>
    <message>
        <source>%1 not a barcode</source>
        <translation>%1 geen streepjescode</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislukt</translation>
    </message>
    <message>
        <source>%1 not looked up</source>
        <translation>%1 niet opgezocht</translation>
    </message>
    <message>
        <source>1 barcode</source>
        <translation>1 streepjescode</translation>
    </message>
    <message>
        <source>%1 barcodes</source>
        <translation>%1 streepjescodes</translation>
    </message>
    <message>
        <source>(%1 more left out: at most %2 at once)</source>
        <translation>(nog %1 weggelaten: hoogstens %2 tegelijk)</translation>
    </message>
</context>
<context>
    <name>CDDBMenu</name>
    <message>
        <source>&amp;Add Album by Scanning and Querying...</source>
        <translation>&amp;Album toevoegen door scannen en opvragen...</translation>
    </message>
    <message>
        <source>Add New Album By Scanning and Querying the CDDB</source>
        <translation>Nieuw album toevoegen door scannen en opvragen bij de CDDB</translation>
    </message>
    <message>
        <source>&amp;Batch Scanning and Querying...</source>
        <translation>&amp;Batchgewijs scannen en opvragen...</translation>
    </message>
    <message>
        <source>Batch Scanning and Querying</source>
        <translation>Batchgewijs scannen en opvragen</translation>
    </message>
    <message>
        <source>&amp;Submit Current Album...</source>
        <translation>Huidig album &amp;indienen...</translation>
    </message>
    <message>
        <source>Submit Current Album to CDDB</source>
        <translation>Huidig album indienen bij de CDDB</translation>
    </message>
    <message>
        <source>Start CD &amp;Player</source>
        <translation>Cd-&amp;speler starten</translation>
    </message>
    <message>
        <source>Start CD Player</source>
        <translation>Cd-speler starten</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>Instellin&amp;gen...</translation>
    </message>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB-instellingen</translation>
    </message>
    <message>
        <source>CDDB Server Status...</source>
        <translation>CDDB-serverstatus...</translation>
    </message>
    <message>
        <source>Show Cddb Server Status</source>
        <translation>CDDB-serverstatus tonen</translation>
    </message>
    <message>
        <source>CDDB The #1 CD Info Source...</source>
        <translation>CDDB, de nr. 1 voor cd-informatie...</translation>
    </message>
    <message>
        <source>Go to CDDB Website</source>
        <translation>Naar de CDDB-website gaan</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>About CDDB Control</source>
        <translation>Over CDDB Control</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Controleren op updates...</translation>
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
        <translation>Import van %1 album</translation>
    </message>
    <message>
        <source>Import of %1 Albums</source>
        <translation>Import van %1 albums</translation>
    </message>
    <message>
        <source>Every album imported from Discogs has its track list.</source>
        <translation>Elk album dat uit Discogs is geïmporteerd, heeft zijn nummerlijst.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose it under Folders in the preferences.</source>
        <translation>Music Almanac kon de Windows-map met CDPLAYER.INI niet vinden. Kies deze onder Mappen in de voorkeuren.</translation>
    </message>
</context>
<context>
    <name>CdPlayer</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Het bestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>%1 Albums in database. Export these to the CDValet database now?</source>
        <translation>%1 albums in de database. Nu exporteren naar de CDValet-database?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Export these to the CDValet database now?</source>
        <translation>%1 albums in de lijst. Nu exporteren naar de CDValet-database?</translation>
    </message>
    <message>
        <source>%1 Albums in database. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 albums in de database. Wilt u ze nu exporteren naar uw bestand CDPLAYER.INI?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 albums in de lijst. Wilt u ze nu exporteren naar uw bestand CDPLAYER.INI?</translation>
    </message>
    <message>
        <source>Imported %1 CDs</source>
        <translation>%1 cd&apos;s geïmporteerd</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already in your Music Almanac database.</source>
        <translation>%1 cd&apos;s overgeslagen omdat ze al in uw Music Almanac-database stonden.</translation>
    </message>
    <message>
        <source>Import from MS CD Player</source>
        <translation>Importeren uit MS CD Player</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Cd&apos;s importeren...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;
%2</source>
        <translation>Kan &quot;%1&quot; niet lezen
%2</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 cd&apos;s gevonden in uw bestand CDPLAYER.INI. Wilt u ze nu importeren in uw Music Almanac-database?</translation>
    </message>
    <message>
        <source>Export to MS CD Player</source>
        <translation>Exporteren naar MS CD Player</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Cd&apos;s exporteren...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>Kan &quot;%1&quot; niet schrijven
%2</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDPLAYER.INI</source>
        <translation>%1 cd&apos;s toegevoegd aan CDPLAYER.INI</translation>
    </message>
    <message>
        <source>Updated %1 CDs because they were already there</source>
        <translation>%1 cd&apos;s bijgewerkt omdat ze er al stonden</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they had no valid MS Disc ID</source>
        <translation>%1 cd&apos;s overgeslagen omdat ze geen geldige MS Disc ID hadden</translation>
    </message>
</context>
<context>
    <name>CdValet</name>
    <message>
        <source>The CDValet database cannot be locked: Music Almanac may not write to the folder &quot;%1&quot;.</source>
        <translation>De CDValet-database kan niet worden vergrendeld: Music Almanac mag niet schrijven in de map &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Another application is currently using the CDValet database.</source>
        <translation>Een ander programma gebruikt momenteel de CDValet-database.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this machine.</source>
        <translation>Music Almanac kon het programma CDValet niet vinden op deze computer.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this system.</source>
        <translation>Music Almanac kon het programma CDValet niet vinden op dit systeem.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Het bestand &quot;%1&quot; is groter dan %2 MB.</translation>
    </message>
    <message>
        <source>CDValet database is empty</source>
        <translation>De CDValet-database is leeg</translation>
    </message>
    <message>
        <source>Error reading CDValet database
%1</source>
        <translation>Fout bij het lezen van de CDValet-database
%1</translation>
    </message>
    <message>
        <source>Import from CDValet</source>
        <translation>Importeren uit CDValet</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Cd&apos;s importeren...</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDValet database. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 cd&apos;s gevonden in uw CDValet-database. Wilt u ze nu importeren in uw Music Almanac-database?</translation>
    </message>
    <message>
        <source>Error reading CDValet database</source>
        <translation>Fout bij het lezen van de CDValet-database</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because their records in the CDValet database are damaged.</source>
        <translation>%1 cd&apos;s overgeslagen omdat hun records in de CDValet-database beschadigd zijn.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>Kan &quot;%1&quot; niet schrijven
%2</translation>
    </message>
    <message>
        <source>Export to CDValet</source>
        <translation>Exporteren naar CDValet</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Cd&apos;s exporteren...</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDValet database</source>
        <translation>%1 cd&apos;s toegevoegd aan de CDValet-database</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already there</source>
        <translation>%1 cd&apos;s overgeslagen omdat ze er al stonden</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they did not have the necessary scan info</source>
        <translation>%1 cd&apos;s overgeslagen omdat de benodigde scaninformatie ontbrak</translation>
    </message>
</context>
<context>
    <name>Cddb2Info</name>
    <message>
        <source>The fetched cover picture cannot be read.</source>
        <translation>De opgehaalde hoes kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The covers folder %1 cannot be created.</source>
        <translation>De map voor hoezen %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The covers folder holds too many covers of release %1.</source>
        <translation>De map voor hoezen bevat te veel hoezen van uitgave %1.</translation>
    </message>
    <message>
        <source>The cover picture could not be written to %1: %2</source>
        <translation>De hoes kon niet naar %1 worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>CddbWindow</name>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Fout bij het initialiseren van CddbControl.dll; installeer Music Almanac opnieuw om dit probleem op te lossen.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Display Title</source>
        <translation>Weergavetitel</translation>
    </message>
    <message>
        <source>Sort Title</source>
        <translation>Sorteertitel</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Lidwoord</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>An image is 1 to %1 pixels a side</source>
        <translation>Een afbeelding is 1 tot %1 pixels per zijde</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand ‘%1’ niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand ‘%1’ niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>CollectorDesk</name>
    <message>
        <source>Name the person the album is lent to</source>
        <translation>Geef aan aan wie het album wordt uitgeleend</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>Load Error!</source>
        <translation>Laadfout!</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Change Field Names</source>
        <translation>Veldnamen wijzigen</translation>
    </message>
</context>
<context>
    <name>Discogs</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (regel %2)</translation>
    </message>
    <message>
        <source>A field is longer than %1 characters</source>
        <translation>Een veld is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>A record has more than %1 fields</source>
        <translation>Een record heeft meer dan %1 velden</translation>
    </message>
    <message>
        <source>The text has more than %1 records</source>
        <translation>De tekst heeft meer dan %1 records</translation>
    </message>
    <message>
        <source>The text ends inside a quoted field</source>
        <translation>De tekst eindigt binnen een veld tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>Imported %1 wanted albums</source>
        <translation>%1 gezochte albums geïmporteerd</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 albums geïmporteerd</translation>
    </message>
    <message>
        <source>Skipped %1 albums because they were already in your Music Almanac database.</source>
        <translation>%1 albums overgeslagen omdat ze al in uw Music Almanac-database stonden.</translation>
    </message>
    <message>
        <source>Skipped %1 albums that your Music Almanac database holds already from elsewhere (same catalogue number and title).</source>
        <translation>%1 albums overgeslagen die uw Music Almanac-database al uit een andere bron bevat (zelfde catalogusnummer en titel).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from it.</source>
        <translation>Het bestand &quot;%1&quot; heeft geen kolom %2, dus de albums krijgen daaruit geen waarde.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from them.</source>
        <translation>Het bestand &quot;%1&quot; heeft geen kolommen %2, dus de albums krijgen daaruit geen waarden.</translation>
    </message>
    <message>
        <source>Columns it has that the import does not know: %1 (a re-saved export may name a column otherwise; rename it to the name above).</source>
        <translation>Kolommen in het bestand die de import niet kent: %1 (een opnieuw opgeslagen export kan een kolom anders noemen; hernoem die naar de naam hierboven).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MiB.</source>
        <translation>Het bestand &quot;%1&quot; is groter dan %2 MiB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as CSV: %2.</source>
        <translation>Het bestand &quot;%1&quot; kan niet als CSV worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Discogs collection or wantlist export: it has no Artist and Title columns.</source>
        <translation>Het bestand &quot;%1&quot; is geen Discogs-export van een verzameling of verlanglijst: het heeft geen kolommen Artist en Title.</translation>
    </message>
    <message>
        <source>Import the file anyway?</source>
        <translation>Het bestand toch importeren?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>%1 releases of the file are already in your database (an album with the same catalogue number and title):</source>
        <translation>%1 uitgaven uit het bestand staan al in uw database (een album met hetzelfde catalogusnummer en dezelfde titel):</translation>
    </message>
    <message>
        <source>Do you still want to add them as new albums?</source>
        <translation>Wilt u ze toch als nieuwe albums toevoegen?</translation>
    </message>
    <message>
        <source>Importing the Discogs wantlist</source>
        <translation>Discogs-verlanglijst importeren</translation>
    </message>
    <message>
        <source>Importing the Discogs collection</source>
        <translation>Discogs-verzameling importeren</translation>
    </message>
    <message>
        <source>%1 - %2 (album %3)</source>
        <translation>%1 - %2 (album %3)</translation>
    </message>
    <message>
        <source>%1 of the releases imported are on your wanted list as well; you may set those albums&apos; status or delete them:</source>
        <translation>%1 van de geïmporteerde uitgaven staan ook op uw lijst met gezochte albums; u kunt de status van die albums wijzigen of ze verwijderen:</translation>
    </message>
    <message>
        <source>Completed %1 albums from MusicBrainz</source>
        <translation>%1 albums aangevuld vanuit MusicBrainz</translation>
    </message>
    <message>
        <source>%1 albums were not found:</source>
        <translation>%1 albums zijn niet gevonden:</translation>
    </message>
    <message>
        <source>%1 albums were left as they are because their release is already in your database:</source>
        <translation>%1 albums zijn ongewijzigd gelaten omdat hun uitgave al in uw database staat:</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Gestopt: %1</translation>
    </message>
    <message>
        <source>%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is asked once a second, so this takes about %2 seconds.</source>
        <translation>%1 albums hebben nog geen nummerlijst. Nu aanvullen vanuit MusicBrainz? MusicBrainz wordt eens per seconde bevraagd, dus dit duurt ongeveer %2 seconden.</translation>
    </message>
    <message>
        <source>The release of &quot;%1&quot; is already in your database as album %2 &quot;%3&quot;, do you still want to complete it as a second copy?</source>
        <translation>De uitgave van &quot;%1&quot; staat al in uw database als album %2 &quot;%3&quot;. Wilt u deze toch als tweede exemplaar aanvullen?</translation>
    </message>
    <message>
        <source>Completing albums from MusicBrainz</source>
        <translation>Albums aanvullen vanuit MusicBrainz</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 van %3)</translation>
    </message>
</context>
<context>
    <name>ECdScanner</name>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty.</source>
        <translation>Music Almanac kan niet lezen van het cd-romstation. Misschien is het open of leeg.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program.</source>
        <translation>Music Almanac kan niet lezen van het cd-romstation, omdat een ander programma het al gebruikt.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive.</source>
        <translation>Music Almanac kan niet lezen van het cd-romstation.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive: %1</source>
        <translation>Music Almanac kan niet lezen van het cd-romstation: %1</translation>
    </message>
    <message>
        <source>The CD has no tracks.</source>
        <translation>De cd heeft geen nummers.</translation>
    </message>
    <message>
        <source>The CD&apos;s table of contents is not valid.</source>
        <translation>De inhoudsopgave van de cd is ongeldig.</translation>
    </message>
    <message>
        <source>the virtual drive file &quot;%1&quot; does not exist.</source>
        <translation>het bestand &quot;%1&quot; van het virtuele station bestaat niet.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo the Last Change</source>
        <translation>De laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Redo the Change Undone</source>
        <translation>De ongedaan gemaakte wijziging opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Add Item...</source>
        <translation>Item toe&amp;voegen...</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Nieuw item toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit Item...</source>
        <translation>Item &amp;bewerken...</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Geselecteerd item bewerken</translation>
    </message>
    <message>
        <source>&amp;Duplicate Item...</source>
        <translation>Item &amp;dupliceren...</translation>
    </message>
    <message>
        <source>Duplicate Selected Item</source>
        <translation>Geselecteerd item dupliceren</translation>
    </message>
    <message>
        <source>&amp;Remove Item...</source>
        <translation>Item ve&amp;rwijderen...</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Geselecteerd item verwijderen</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Lists...</source>
        <translation>&amp;Keuzelijsten bewerken...</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Keuzelijsten bewerken</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Item...</source>
        <translation>&amp;Keuzelijstitem bewerken...</translation>
    </message>
    <message>
        <source>Edit Lookup Item</source>
        <translation>Keuzelijstitem bewerken</translation>
    </message>
    <message>
        <source>&amp;Field Defaults...</source>
        <translation>Standaard&amp;waarden van velden...</translation>
    </message>
    <message>
        <source>Change Default Field Values</source>
        <translation>Standaardwaarden van velden wijzigen</translation>
    </message>
    <message>
        <source>Field &amp;Names...</source>
        <translation>Veld&amp;namen...</translation>
    </message>
    <message>
        <source>Change Field Names</source>
        <translation>Veldnamen wijzigen</translation>
    </message>
    <message>
        <source>Re-Assign &amp;Index fields...</source>
        <translation>&amp;Indexvelden opnieuw toewijzen...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all items</source>
        <translation>De indexvelden van alle items opnieuw toewijzen</translation>
    </message>
    <message>
        <source>&amp;Add Album...</source>
        <translation>Album toe&amp;voegen...</translation>
    </message>
    <message>
        <source>Add New Album</source>
        <translation>Nieuw album toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit Album...</source>
        <translation>Album &amp;bewerken...</translation>
    </message>
    <message>
        <source>Edit Selected Album</source>
        <translation>Geselecteerd album bewerken</translation>
    </message>
    <message>
        <source>&amp;Duplicate Album...</source>
        <translation>Album &amp;dupliceren...</translation>
    </message>
    <message>
        <source>Duplicate Selected Album</source>
        <translation>Geselecteerd album dupliceren</translation>
    </message>
    <message>
        <source>&amp;Remove Album...</source>
        <translation>Album ve&amp;rwijderen...</translation>
    </message>
    <message>
        <source>Remove Selected Album</source>
        <translation>Geselecteerd album verwijderen</translation>
    </message>
    <message>
        <source>Re-Assign Album &amp;Index fields...</source>
        <translation>&amp;Indexvelden van albums opnieuw toewijzen...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all Albums</source>
        <translation>De indexvelden van alle albums opnieuw toewijzen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Toe&amp;voegen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>&amp;Dupliceren...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
</context>
<context>
    <name>FieldEditors</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>‘%1’ is geen geldig bedrag</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nieuw...</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nieuwe verzameling</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Verzameling openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Verzameling opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save Collection As...</source>
        <translation>Verzameling opslaan als...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Herstellen uit &amp;reservekopie...</translation>
    </message>
    <message>
        <source>Restore the Collection from a Backup Copy</source>
        <translation>De verzameling herstellen uit een reservekopie</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistieken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Add Album from the &amp;Web...</source>
        <translation>Album van het &amp;web toevoegen...</translation>
    </message>
    <message>
        <source>Add New Album by Barcode, Catalogue Number or Name from MusicBrainz</source>
        <translation>Nieuw album toevoegen uit MusicBrainz op streepjescode, catalogusnummer of naam</translation>
    </message>
    <message>
        <source>Add Albums from a Stack of Bar&amp;codes...</source>
        <translation>Albums uit een stapel streepjes&amp;codes toevoegen...</translation>
    </message>
    <message>
        <source>Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen</source>
        <translation>Veel streepjescodes tegelijk opzoeken in MusicBrainz en de gekozen albums toevoegen</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails...</source>
        <translation>Miniaturen van hoezen herstellen...</translation>
    </message>
    <message>
        <source>Repair Cover Thumnails</source>
        <translation>Miniaturen van hoezen herstellen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Import From</source>
        <translation>&amp;Importeren uit</translation>
    </message>
    <message>
        <source>&amp;Export To</source>
        <translation>&amp;Exporteren naar</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistieken...</translation>
    </message>
</context>
<context>
    <name>Gcstar</name>
    <message>
        <source>the collection&apos;s folder cannot be read</source>
        <translation>de map van de verzameling kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 bytes</source>
        <translation>de hoes &quot;%1&quot; is groter dan %2 bytes</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not beside the collection file</source>
        <translation>de hoes &quot;%1&quot; staat niet naast het verzamelingsbestand</translation>
    </message>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>is geen XML-bestand (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is not a GCstar collection</source>
        <translation>is geen GCstar-verzameling</translation>
    </message>
    <message>
        <source>is a GCstar collection of %1: only music collections (GCmusics) can be imported</source>
        <translation>is een GCstar-verzameling van het type %1: alleen muziekverzamelingen (GCmusics) kunnen worden geïmporteerd</translation>
    </message>
    <message>
        <source>Only the first %1 items are read.</source>
        <translation>Alleen de eerste %1 items worden gelezen.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 waarde(n) langer dan %2 tekens zijn ingekort</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 element(en) buiten de leesgrenzen zijn weggelaten</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>kan niet worden gelezen (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the items before it are read.</source>
        <translation>Het bestand is beschadigd bij %1 (%2); de items daarvoor worden gelezen.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not read</source>
        <translation>de hoes &quot;%1&quot; wordt niet gelezen</translation>
    </message>
    <message>
        <source>%1 tracks; those after the first %2 are left out</source>
        <translation>%1 nummers; die na de eerste %2 worden weggelaten</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>de duur &quot;%1&quot; van &quot;%2&quot; is geen duur</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>GCstar Collection</source>
        <translation>GCstar-verzameling</translation>
    </message>
    <message>
        <source>GCstar collections (*.gcs)</source>
        <translation>GCstar-verzamelingen (*.gcs)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser could be started to show the help. Open this file in a browser:
%1</source>
        <translation>Er kon geen webbrowser worden gestart om de help te tonen. Open dit bestand in een browser:
%1</translation>
    </message>
    <message>
        <source>About Quirlbeckworks Music Almanac %1</source>
        <translation>Over Quirlbeckworks Music Almanac %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>A catalogue of your music collection: albums, discs and tracks, with the artists, labels and genres they share.</source>
        <translation>Een catalogus van uw muziekverzameling: albums, schijven en nummers, met de artiesten, labels en genres die ze delen.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>Open the manual in your browser</source>
        <translation>De handleiding in uw browser openen</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>&amp;Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Open the FAQ list in your browser</source>
        <translation>De FAQ in uw browser openen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The source holds no albums.</source>
        <translation>De bron bevat geen albums.</translation>
    </message>
    <message>
        <source>Discogs Collection</source>
        <translation>Discogs-verzameling</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>Rows imported before are skipped when the file is imported.</source>
        <translation>Eerder geïmporteerde regels worden bij het importeren overgeslagen.</translation>
    </message>
    <message>
        <source>CDs the collection holds already are skipped when they are imported.</source>
        <translation>Cd&apos;s die al in de verzameling staan, worden bij het importeren overgeslagen.</translation>
    </message>
    <message>
        <source>CD Player Catalogue</source>
        <translation>Cd-spelercatalogus</translation>
    </message>
    <message>
        <source>CD Player Catalogues (*.ini);;All Files (*)</source>
        <translation>Cd-spelercatalogi (*.ini);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>Cd %1</translation>
    </message>
    <message>
        <source>CD Valet Database</source>
        <translation>CD Valet-database</translation>
    </message>
    <message>
        <source>CD Valet Databases (CDValet.toc);;All Files (*)</source>
        <translation>CD Valet-databases (CDValet.toc);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Other Collection</source>
        <translation>Andere verzameling</translation>
    </message>
    <message>
        <source>Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)</source>
        <translation>Muziekverzamelingen (*.mua);;QoR Music 3.x-bestanden (*.qor);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>album %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Het bestand &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; cannot be read: %2</source>
        <translation>de hoes &apos;%1&apos; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 MiB</source>
        <translation>de hoes &apos;%1&apos; is groter dan %2 MiB</translation>
    </message>
    <message>
        <source>the cover is no picture that can be read</source>
        <translation>de hoes is geen leesbare afbeelding</translation>
    </message>
    <message>
        <source>the covers folder %1 cannot be created</source>
        <translation>de hoezenmap %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the covers folder holds too many covers of album %1</source>
        <translation>de hoezenmap bevat te veel hoezen van album %1</translation>
    </message>
    <message>
        <source>the cover could not be written to %1: %2</source>
        <translation>de hoes kon niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no value of field %1 can be imported</source>
        <translation>geen waarde van veld %1 kan worden geïmporteerd</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>de waarde is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 is geen datum</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 is geen bedrag</translation>
    </message>
    <message>
        <source>%1 is not a rating from 0 to 100</source>
        <translation>%1 is geen waardering van 0 tot 100</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 is not Yes or No</source>
        <translation>%1 is geen &apos;Yes&apos; of &apos;No&apos;</translation>
    </message>
    <message>
        <source>%1 is not AAD, ADD, DAD, DDD or N/A</source>
        <translation>%1 is geen AAD, ADD, DAD, DDD of N/A</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>nummer %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportExportMenu</name>
    <message>
        <source>&amp;Current List...</source>
        <translation>Huidige &amp;lijst...</translation>
    </message>
    <message>
        <source>All &amp;Items...</source>
        <translation>Alle &amp;items...</translation>
    </message>
    <message>
        <source>Other &amp;Collection...</source>
        <translation>Andere ve&amp;rzameling...</translation>
    </message>
    <message>
        <source>Import Other Collection</source>
        <translation>Andere verzameling importeren</translation>
    </message>
    <message>
        <source>&amp;Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...</source>
        <translation>&amp;Audiomappen (MP3, FLAC, Ogg, Opus, M4A...)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Albums maken van mappen met audiobestanden: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;CDPLAYER.INI...</source>
        <translation>&amp;CDPLAYER.INI...</translation>
    </message>
    <message>
        <source>&amp;All Albums...</source>
        <translation>&amp;Alle albums...</translation>
    </message>
    <message>
        <source>CD&amp;Valet...</source>
        <translation>CD&amp;Valet...</translation>
    </message>
    <message>
        <source>&amp;Discogs Collection (CSV)...</source>
        <translation>&amp;Discogs-verzameling (CSV)...</translation>
    </message>
    <message>
        <source>Import a Discogs Collection Export</source>
        <translation>Een Discogs-verzamelingsexport importeren</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet...</source>
        <translation>Re&amp;kenblad...</translation>
    </message>
    <message>
        <source>Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)</source>
        <translation>Albums importeren uit een rekenblad (CSV, TSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>&amp;Tellico Collection...</source>
        <translation>&amp;Tellico-verzameling...</translation>
    </message>
    <message>
        <source>Import a Tellico Music Collection</source>
        <translation>Een Tellico-muziekverzameling importeren</translation>
    </message>
    <message>
        <source>&amp;GCstar Collection...</source>
        <translation>&amp;GCstar-verzameling...</translation>
    </message>
    <message>
        <source>Import a GCstar Music Collection</source>
        <translation>Een GCstar-muziekverzameling importeren</translation>
    </message>
    <message>
        <source>Complete from &amp;MusicBrainz...</source>
        <translation>Aanvullen uit &amp;MusicBrainz...</translation>
    </message>
    <message>
        <source>Complete the Albums Imported from Discogs from MusicBrainz</source>
        <translation>De uit Discogs geïmporteerde albums aanvullen uit MusicBrainz</translation>
    </message>
    <message>
        <source>All &amp;Tracks...</source>
        <translation>Alle &amp;nummers...</translation>
    </message>
    <message>
        <source>&amp;Pocket Catalogue (Web)...</source>
        <translation>&amp;Zakcatalogus (web)...</translation>
    </message>
    <message>
        <source>Export the Albums as a Web Page for a Phone</source>
        <translation>De albums exporteren als webpagina voor een telefoon</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>All &amp;Albums...</source>
        <translation>&amp;Alle albums...</translation>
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
        <translation>Uitgeleend aan %1</translation>
    </message>
    <message>
        <source>On loan to %1, due %3</source>
        <translation>Uitgeleend aan %1, inleveren op %3</translation>
    </message>
    <message>
        <source>On loan to %1 since %2</source>
        <translation>Uitgeleend aan %1 sinds %2</translation>
    </message>
    <message>
        <source>On loan to %1 since %2, due %3</source>
        <translation>Uitgeleend aan %1 sinds %2, inleveren op %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1</source>
        <translation>Te laat sinds %4: uitgeleend aan %1</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1, due %3</source>
        <translation>Te laat sinds %4: uitgeleend aan %1, inleveren op %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2</source>
        <translation>Te laat sinds %4: uitgeleend aan %1 sinds %2</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2, due %3</source>
        <translation>Te laat sinds %4: uitgeleend aan %1 sinds %2, inleveren op %3</translation>
    </message>
    <message>
        <source>On your wanted list</source>
        <translation>Op uw lijst met gezochte albums</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Besteld</translation>
    </message>
    <message>
        <source>Lend %1</source>
        <translation>%1 uitlenen</translation>
    </message>
    <message>
        <source>Lend %1 albums: %2</source>
        <translation>%1 albums uitlenen: %2</translation>
    </message>
    <message>
        <source>Name the person the albums are lent to.</source>
        <translation>Geef de persoon op aan wie de albums worden uitgeleend.</translation>
    </message>
    <message>
        <source>Give the day the albums are due back.</source>
        <translation>Geef de datum op waarop de albums terug moeten zijn.</translation>
    </message>
    <message>
        <source>The due date %1 lies before the day of lending %2.</source>
        <translation>De inleverdatum %1 ligt vóór de uitleendatum %2.</translation>
    </message>
    <message>
        <source>Lend %1 Albums</source>
        <translation>%1 albums uitlenen</translation>
    </message>
    <message>
        <source>Return %1 Albums</source>
        <translation>%1 albums terugbrengen</translation>
    </message>
</context>
<context>
    <name>LoansMenu</name>
    <message>
        <source>&amp;Lend...</source>
        <translation>&amp;Uitlenen...</translation>
    </message>
    <message>
        <source>Lend the Selected Albums</source>
        <translation>De geselecteerde albums uitlenen</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Terugbrengen</translation>
    </message>
    <message>
        <source>Take Back the Selected Albums from Loan</source>
        <translation>De geselecteerde albums terugnemen</translation>
    </message>
    <message>
        <source>&amp;Print Loans List...</source>
        <translation>Uitleenlijst af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print the Albums on Loan, Overdue First</source>
        <translation>De uitgeleende albums afdrukken, te late eerst</translation>
    </message>
    <message>
        <source>Le&amp;nd...</source>
        <translation>Uitle&amp;nen...</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>T&amp;erugbrengen</translation>
    </message>
</context>
<context>
    <name>MP3Menu</name>
    <message>
        <source>&amp;MP3 Explorer (Audio Folders)...</source>
        <translation>&amp;MP3-verkenner (audiomappen)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Albums maken van mappen met audiobestanden: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;Play Audio File</source>
        <translation>Audiobestand &amp;afspelen</translation>
    </message>
    <message>
        <source>Play Audio File Associated with Current Track</source>
        <translation>Het audiobestand van het huidige nummer afspelen</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>&amp;Uitlenen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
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
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>The service&apos;s answer is larger than 4 MiB.</source>
        <translation>Het antwoord van de dienst is groter dan 4 MiB.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is nested too deeply.</source>
        <translation>Het antwoord van de dienst is te diep genest.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is no JSON object (%1 at byte %2).</source>
        <translation>Het antwoord van de dienst is geen JSON-object (%1 bij byte %2).</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>Het antwoord van de dienst bevat geen lijst met uitgaven.</translation>
    </message>
</context>
<context>
    <name>MusicBrowser</name>
    <message>
        <source>The first disc of this album has no disc id (no table of contents): there is nothing to look up.</source>
        <translation>De eerste schijf van dit album heeft geen schijf-id (geen inhoudsopgave): er valt niets op te zoeken.</translation>
    </message>
    <message>
        <source>Looking up the disc information...</source>
        <translation>Schijfinformatie opzoeken...</translation>
    </message>
    <message>
        <source>The disc database knows no disc with this table of contents.</source>
        <translation>De cd-database kent geen schijf met deze inhoudsopgave.</translation>
    </message>
    <message>
        <source>The disc information could not be looked up:
%1</source>
        <translation>De schijfinformatie kon niet worden opgezocht:
%1</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Current &amp;List...</source>
        <translation>Huidige &amp;lijst...</translation>
    </message>
    <message>
        <source>Print List Report of Current List</source>
        <translation>Lijstrapport van huidige lijst afdrukken</translation>
    </message>
    <message>
        <source>&amp;Entire Collection...</source>
        <translation>&amp;Hele verzameling...</translation>
    </message>
    <message>
        <source>Print List Report of Entire Collection...</source>
        <translation>Lijstrapport van hele verzameling afdrukken...</translation>
    </message>
    <message>
        <source>List Report of Current &amp;List...</source>
        <translation>Lijstrapport van huidige &amp;lijst...</translation>
    </message>
    <message>
        <source>List Report of &amp;All Albums...</source>
        <translation>Lijstrapport van &amp;alle albums...</translation>
    </message>
    <message>
        <source>Album Report of Current &amp;List...</source>
        <translation>Albumrapport van huidige &amp;lijst...</translation>
    </message>
    <message>
        <source>Print Album Report of Current List...</source>
        <translation>Albumrapport van huidige lijst afdrukken...</translation>
    </message>
    <message>
        <source>Album Report of &amp;All Albums...</source>
        <translation>Albumrapport van &amp;alle albums...</translation>
    </message>
    <message>
        <source>Print Album Report of All Albums...</source>
        <translation>Albumrapport van alle albums afdrukken...</translation>
    </message>
    <message>
        <source>Album Report of &amp;Selected Album...</source>
        <translation>Albumrapport van &amp;geselecteerd album...</translation>
    </message>
    <message>
        <source>Print Album Report of Selected Album...</source>
        <translation>Albumrapport van geselecteerd album afdrukken...</translation>
    </message>
    <message>
        <source>Print Album Report of &amp;Selected Album...</source>
        <translation>Albumrapport van &amp;geselecteerd album afdrukken...</translation>
    </message>
    <message>
        <source>Print Current &amp;List...</source>
        <translation>Huidige &amp;lijst afdrukken...</translation>
    </message>
</context>
<context>
    <name>ReleaseSearch</name>
    <message>
        <source>A barcode is 6 to 20 digits.</source>
        <translation>Een streepjescode heeft 6 tot 20 cijfers.</translation>
    </message>
    <message>
        <source>Type a catalogue number.</source>
        <translation>Typ een catalogusnummer.</translation>
    </message>
    <message>
        <source>Type an artist or a title.</source>
        <translation>Typ een artiest of een titel.</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>Het antwoord van de dienst bevat geen lijst met uitgaven.</translation>
    </message>
    <message>
        <source>The service&apos;s answer holds no release.</source>
        <translation>Het antwoord van de dienst bevat geen uitgave.</translation>
    </message>
    <message>
        <source>Disc %1 lists %2 tracks, but MusicBrainz gave none of them; the disc is left empty.</source>
        <translation>Schijf %1 vermeldt %2 nummers, maar MusicBrainz gaf er geen enkele van; de schijf blijft leeg.</translation>
    </message>
    <message>
        <source>Accessing MusicBrainz</source>
        <translation>MusicBrainz raadplegen</translation>
    </message>
    <message>
        <source>A search is running already.</source>
        <translation>Er loopt al een zoekopdracht.</translation>
    </message>
    <message>
        <source>The MusicBrainz address &quot;%1&quot; or the Cover Art Archive address &quot;%2&quot; is not usable.</source>
        <translation>Het MusicBrainz-adres &quot;%1&quot; of het Cover Art Archive-adres &quot;%2&quot; is niet bruikbaar.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Reading the release...</source>
        <translation>Uitgave lezen...</translation>
    </message>
    <message>
        <source>Fetching the cover...</source>
        <translation>Hoes ophalen...</translation>
    </message>
    <message>
        <source>This release is already in your database, do you still want to add it as a new Album?</source>
        <translation>Deze uitgave staat al in uw database. Wilt u haar toch als nieuw album toevoegen?</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>This report has been created with %1 %2, %3</source>
        <translation>Dit rapport is gemaakt met %1 %2, %3</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Er is niets om af te drukken.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>Kan ‘%1’ niet schrijven.</translation>
    </message>
</context>
<context>
    <name>SearchMenu</name>
    <message>
        <source>Set &amp;Filter...</source>
        <translation>&amp;Filter instellen...</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Filter instellen</translation>
    </message>
    <message>
        <source>Filter &amp;On/Off</source>
        <translation>Filter &amp;aan/uit</translation>
    </message>
    <message>
        <source>Filter On/Off</source>
        <translation>Filter aan/uit</translation>
    </message>
    <message>
        <source>Find &amp;CD By Scanning...</source>
        <translation>&amp;Cd zoeken door te scannen...</translation>
    </message>
    <message>
        <source>Find a CD by scanning by placing it in your CD-ROM drive</source>
        <translation>Een cd zoeken door deze in uw cd-rom-station te plaatsen en te scannen</translation>
    </message>
    <message>
        <source>On &amp;Loan</source>
        <translation>&amp;Uitgeleend</translation>
    </message>
    <message>
        <source>Show the Albums on Loan</source>
        <translation>De uitgeleende albums tonen</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>&amp;Te laat</translation>
    </message>
    <message>
        <source>Show the Albums past Their Due Date</source>
        <translation>De albums tonen die te laat zijn</translation>
    </message>
    <message>
        <source>&amp;Wanted</source>
        <translation>&amp;Gezocht</translation>
    </message>
    <message>
        <source>Show the Wanted Albums</source>
        <translation>De gezochte albums tonen</translation>
    </message>
    <message>
        <source>&amp;Ready Filters</source>
        <translation>&amp;Kant-en-klare filters</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Number of items per %1</source>
        <translation>Aantal items per %1</translation>
    </message>
    <message>
        <source># Albums</source>
        <translation>Aantal albums</translation>
    </message>
    <message>
        <source># Discs</source>
        <translation>Aantal schijven</translation>
    </message>
    <message>
        <source># Tracks</source>
        <translation>Aantal nummers</translation>
    </message>
    <message>
        <source>Avg # Tracks per Album</source>
        <translation>Gem. aantal nummers per album</translation>
    </message>
    <message>
        <source>Avg # Tracks per Disc</source>
        <translation>Gem. aantal nummers per schijf</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Totale duur</translation>
    </message>
    <message>
        <source>%1 hours, %2 minutes, %3 seconds</source>
        <translation>%1 uur, %2 minuten, %3 seconden</translation>
    </message>
    <message>
        <source>Avg Album Length</source>
        <translation>Gem. albumduur</translation>
    </message>
    <message>
        <source>Avg Disc Length</source>
        <translation>Gem. schijfduur</translation>
    </message>
    <message>
        <source>Avg Track Length</source>
        <translation>Gem. nummerduur</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Totale prijs</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Totale waarde</translation>
    </message>
    <message>
        <source>Total: %1 Tracks</source>
        <translation>Totaal: %1 nummers</translation>
    </message>
    <message>
        <source>Total: %1 Albums</source>
        <translation>Totaal: %1 albums</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>TBackupKeeper</name>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>de map &quot;%1&quot; kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>there is not enough free space in &quot;%1&quot;</source>
        <translation>er is niet genoeg vrije ruimte in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>een onverwachte fout</translation>
    </message>
    <message>
        <source>No backup copy of &quot;%1&quot; could be kept in &quot;%2&quot;: %3.

The collection itself is saved. Backups start again as soon as the folder can be written; this is not reported again until then.</source>
        <translation>Er kon geen reservekopie van &quot;%1&quot; worden bewaard in &quot;%2&quot;: %3.

De verzameling zelf is opgeslagen. Reservekopieën worden weer gemaakt zodra er in de map kan worden geschreven; tot dan wordt dit niet opnieuw gemeld.</translation>
    </message>
    <message>
        <source>The backup and the collection are the same file</source>
        <translation>De reservekopie en de verzameling zijn hetzelfde bestand</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read</source>
        <translation>De reservekopie &quot;%1&quot; kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; as it is now could not be kept as a backup (%2); nothing was restored</source>
        <translation>De verzameling &quot;%1&quot; kon in haar huidige staat niet als reservekopie worden bewaard (%2); er is niets hersteld</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TBarChart</name>
    <message>
        <source>No values to show</source>
        <translation>Geen waarden om te tonen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>The chart cannot be printed on this device</source>
        <translation>De grafiek kan niet op dit apparaat worden afgedrukt</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand ‘%1’ niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand ‘%1’ niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>TBrowseList</name>
    <message>
        <source>Item %1 of %2</source>
        <translation>Item %1 van %2</translation>
    </message>
</context>
<context>
    <name>TCDDB2</name>
    <message>
        <source>A comma was found in the Name of the Disc Artist. The CDDB requires
that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Er staat een komma in de naam van de schijfartiest. CDDB vereist
dat artiestennamen precies zo worden verstuurd als ze op de cd-hoes staan.
</translation>
    </message>
    <message>
        <source>A comma was found in the Display Name of one of the Track Artists. The CDDB
requires that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Er staat een komma in de weergavenaam van een van de nummerartiesten. CDDB
vereist dat artiestennamen precies zo worden verstuurd als ze op de cd-hoes staan.
</translation>
    </message>
    <message>
        <source>Do not submit names in inverted form, such as &quot;Hollow, Mara&quot; or &quot;Lanterns, The&quot;.
Only continue if you are sure all artist names are in the correct format.
If not, please use the Edit Lookup List screen (Edit menu) to correct it.
Continue?</source>
        <translation>Verstuur geen omgekeerde namen, zoals &quot;Hollow, Mara&quot; of &quot;Lanterns, The&quot;.
Ga alleen verder als u zeker weet dat alle artiestennamen de juiste vorm hebben.
Corrigeer ze anders in het venster voor het bewerken van keuzelijsten (menu Bewerken).
Doorgaan?</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Query cancelled.</source>
        <translation>Zoekopdracht geannuleerd.</translation>
    </message>
    <message>
        <source>You have not registered for the CDDB service yet, please use the CDDB Settings screen to register</source>
        <translation>U bent nog niet geregistreerd bij de CDDB-dienst; registreer u via de CDDB-instellingen</translation>
    </message>
    <message>
        <source>OLE Exception, error reported by CDDB :</source>
        <translation>OLE-uitzondering, fout gemeld door CDDB:</translation>
    </message>
    <message>
        <source>Command Result Error, error reported by CDDB:</source>
        <translation>Fout in opdrachtresultaat, fout gemeld door CDDB:</translation>
    </message>
    <message>
        <source>CDDB Control not installed correctly</source>
        <translation>CDDB-besturing niet correct geïnstalleerd</translation>
    </message>
    <message>
        <source>CDDB Control not initialized yet.</source>
        <translation>CDDB-besturing nog niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Connecting to the server ...</source>
        <translation>Verbinden met de server ...</translation>
    </message>
    <message>
        <source>Sending data ...</source>
        <translation>Gegevens versturen ...</translation>
    </message>
    <message>
        <source>Receiving data ...</source>
        <translation>Gegevens ontvangen ...</translation>
    </message>
    <message>
        <source>Command cancelled.</source>
        <translation>Opdracht geannuleerd.</translation>
    </message>
    <message>
        <source>Waiting for data ...</source>
        <translation>Wachten op gegevens ...</translation>
    </message>
    <message>
        <source>Command completed.</source>
        <translation>Opdracht voltooid.</translation>
    </message>
    <message>
        <source>Looking up disc...</source>
        <translation>Schijf opzoeken...</translation>
    </message>
    <message>
        <source>Looking up disc %1 of %2 ...</source>
        <translation>Schijf %1 van %2 opzoeken ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 (%3 - %4) ...</source>
        <translation>Overeenkomst %1 van %2 ophalen (%3 - %4) ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...</source>
        <translation>Overeenkomst %1 van %2 voor schijf %3 van %4 ophalen (%5 - %6) ...</translation>
    </message>
    <message>
        <source>Accessing %1 for CD information</source>
        <translation>%1 raadplegen voor cd-informatie</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to the lookup</source>
        <translation>Onverwacht antwoord %1 op de zoekopdracht</translation>
    </message>
    <message>
        <source>the disc database offered %1 matches, of which the first %2 are kept</source>
        <translation>de cd-database bood %1 overeenkomsten, waarvan de eerste %2 bewaard blijven</translation>
    </message>
    <message>
        <source>CD not found in %1</source>
        <translation>Cd niet gevonden in %1</translation>
    </message>
    <message>
        <source>Found one exact match in MusicBrainz</source>
        <translation>Eén exacte overeenkomst gevonden in MusicBrainz</translation>
    </message>
    <message>
        <source>Found one exact match</source>
        <translation>Eén exacte overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Found 1 match in MusicBrainz</source>
        <translation>1 overeenkomst gevonden in MusicBrainz</translation>
    </message>
    <message>
        <source>Found 1 match</source>
        <translation>1 overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Found %1 matches in MusicBrainz</source>
        <translation>%1 overeenkomsten gevonden in MusicBrainz</translation>
    </message>
    <message>
        <source>Found %1 matches</source>
        <translation>%1 overeenkomsten gevonden</translation>
    </message>
    <message>
        <source>Submitting CD information to CDDB</source>
        <translation>Cd-informatie naar CDDB versturen</translation>
    </message>
    <message>
        <source>Sending disc info ...</source>
        <translation>Schijfinformatie versturen ...</translation>
    </message>
    <message>
        <source>Retrieving Genre List from CDDB</source>
        <translation>Genrelijst ophalen van CDDB</translation>
    </message>
    <message>
        <source>Retrieving Genre List...</source>
        <translation>Genrelijst ophalen...</translation>
    </message>
    <message>
        <source>Disc Title cannot be empty</source>
        <translation>De schijftitel mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Disc Artist cannot be empty</source>
        <translation>De schijfartiest mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Name of Disc Artist not in correct format</source>
        <translation>Naam van de schijfartiest heeft niet de juiste vorm</translation>
    </message>
    <message>
        <source>Track count does not match CD.</source>
        <translation>Het aantal nummers komt niet overeen met de cd.</translation>
    </message>
    <message>
        <source>Track list does not match CD.</source>
        <translation>De nummerlijst komt niet overeen met de cd.</translation>
    </message>
    <message>
        <source>Display Name of Track Artist not in correct format</source>
        <translation>Weergavenaam van de nummerartiest heeft niet de juiste vorm</translation>
    </message>
    <message>
        <source>No track titles.</source>
        <translation>Geen nummertitels.</translation>
    </message>
    <message>
        <source>Submit this disc to CDDB?</source>
        <translation>Deze schijf naar CDDB versturen?</translation>
    </message>
    <message>
        <source>Category: %1, disc id %2, revision %3</source>
        <translation>Categorie: %1, schijf-id %2, revisie %3</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jaar: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>Label: %1, catalogue number %2</source>
        <translation>Label: %1, catalogusnummer %2</translation>
    </message>
    <message>
        <source>MusicBrainz release %1, disc id %2</source>
        <translation>MusicBrainz-uitgave %1, schijf-id %2</translation>
    </message>
</context>
<context>
    <name>TCdScanner</name>
    <message>
        <source>No CD-ROM drive found.</source>
        <translation>Geen cd-romstation gevonden.</translation>
    </message>
    <message>
        <source>Without one, a virtual drive can stand in: a text file holding the track starts and the lead-out in frames (&quot;150 17912 34077 241322&quot;), chosen under Preferences, &quot;Virtual drive...&quot;.</source>
        <translation>Zonder station kan een virtueel station invallen: een tekstbestand met de beginposities van de nummers en de lead-out in frames (&quot;150 17912 34077 241322&quot;), gekozen onder Voorkeuren, &quot;Virtual drive...&quot;.</translation>
    </message>
</context>
<context>
    <name>TConditionLookupList</name>
    <message>
        <source>Mint (M)</source>
        <translation>Nieuw (M)</translation>
    </message>
    <message>
        <source>Near Mint (NM or M-)</source>
        <translation>Bijna nieuw (NM of M-)</translation>
    </message>
    <message>
        <source>Very Good Plus (VG+)</source>
        <translation>Zeer goed plus (VG+)</translation>
    </message>
    <message>
        <source>Very Good (VG)</source>
        <translation>Zeer goed (VG)</translation>
    </message>
    <message>
        <source>Good Plus (G+)</source>
        <translation>Goed plus (G+)</translation>
    </message>
    <message>
        <source>Good (G)</source>
        <translation>Goed (G)</translation>
    </message>
    <message>
        <source>Fair (F)</source>
        <translation>Redelijk (F)</translation>
    </message>
    <message>
        <source>Poor (P)</source>
        <translation>Slecht (P)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Standaardhoes</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>Geen hoes</translation>
    </message>
</context>
<context>
    <name>TCryptWriter</name>
    <message>
        <source>Write error</source>
        <translation>Schrijffout</translation>
    </message>
    <message>
        <source>Text too long to be stored</source>
        <translation>Tekst te lang om op te slaan</translation>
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
        <translation>Titel (sortering)</translation>
    </message>
    <message>
        <source>Title The</source>
        <translation>Titel (lidwoord)</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiobestand</translation>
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
        <translation>Notities</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kop</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Artist/Composer</source>
        <translation>Artiest/Componist</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orkest</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Liedjesschrijver</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Nr. Discs</source>
        <translation>Aantal schijven</translation>
    </message>
    <message>
        <source>Nr. Tracks</source>
        <translation>Aantal nummers</translation>
    </message>
    <message>
        <source>CDDB Revision</source>
        <translation>CDDB-revisie</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>In verzameling</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Zeldzaam</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Songtekstbestand</translation>
    </message>
    <message>
        <source>Cover File</source>
        <translation>Hoesbestand</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Tournee</translation>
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
        <translation>Producent</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Geluidstechnicus</translation>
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
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>PurchaseDate</source>
        <translation>Aankoopdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Waardering</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Albumkeuzelijst 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Albumkeuzelijst 2</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Albumtekst 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Albumtekst 2</translation>
    </message>
    <message>
        <source>Track Text1</source>
        <translation>Nummertekst 1</translation>
    </message>
    <message>
        <source>Track Lookup1</source>
        <translation>Nummerkeuzelijst 1</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>Albumnaam</translation>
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
        <translation>Schijfindex</translation>
    </message>
    <message>
        <source>Album ID</source>
        <translation>Album-ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Uitgeleend aan</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Uitgeleend op</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Inleverdatum</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Staat medium</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Staat hoes</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Getaxeerd op</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Uitgavedetails</translation>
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
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is cut short.</source>
        <translation>Het antwoord van de server is afgebroken.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB.</source>
        <translation>Het antwoord van de server is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>MusicBrainz knows no release %1.</source>
        <translation>MusicBrainz kent geen uitgave %1.</translation>
    </message>
    <message>
        <source>MusicBrainz at %1 offers no status command.</source>
        <translation>MusicBrainz op %1 biedt geen statusopdracht.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up in MusicBrainz, the open music database, with its web service at
%2
and fetches cover pictures from the Cover Art Archive at
%3

The answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, disc ids) is in the public domain (CC0); other data and the cover pictures have their own licences. See %4

MusicBrainz carries artist sort names (split into name parts), labels, catalogue numbers, per-track artists and release dates. It takes no direct submissions: submitting opens its page for attaching a disc id. The control has no online update.</source>
        <translation>Cd-databasebesturing van Music Almanac %1

Ze zoekt schijven op in MusicBrainz, de open muziekdatabase, via de webdienst op
%2
en haalt hoezen op uit het Cover Art Archive op
%3

De antwoorden komen van MusicBrainz. De kerngegevens (artiesten, uitgaven, nummers, labels, schijf-id&apos;s) zijn publiek domein (CC0); andere gegevens en de hoezen hebben eigen licenties. Zie %4

MusicBrainz levert sorteernamen van artiesten (opgesplitst in naamdelen), labels, catalogusnummers, artiesten per nummer en uitgavedatums. Het neemt geen directe inzendingen aan: inzenden opent de pagina om een schijf-id te koppelen. De besturing heeft geen online-update.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up with the CDDB protocol over HTTP at
%2

The protocol carries disc and track titles, artists, year, genre and notes. It does not carry name parts (first name, last name, &quot;The&quot;), sort titles, labels or BPM; those stay empty. The control has no online update.</source>
        <translation>Cd-databasebesturing van Music Almanac %1

Ze zoekt schijven op met het CDDB-protocol over HTTP op
%2

Het protocol bevat schijf- en nummertitels, artiesten, jaar, genre en notities. Het bevat geen naamdelen (voornaam, achternaam, &quot;The&quot;), sorteertitels, labels of BPM; die blijven leeg. De besturing heeft geen online-update.</translation>
    </message>
    <message>
        <source>the disc database returned an empty entry</source>
        <translation>de cd-database gaf een lege vermelding terug</translation>
    </message>
</context>
<context>
    <name>TExplorerCommands</name>
    <message>
        <source>QoR Music 3.x files (*.qor)</source>
        <translation>QoR Music 3.x-bestanden (*.qor)</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>albums</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>album</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>item</translation>
    </message>
    <message>
        <source>This collection has not been saved yet. Do you want to save it now?</source>
        <translation>Deze verzameling is nog niet opgeslagen. Wilt u deze nu opslaan?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was opened or saved here.

Reload: show the file as it is now; the change just made here is dropped.
Save As: keep both, saving this collection under another name.
Overwrite: replace the other program&apos;s changes with this collection.</source>
        <translation>Het bestand &quot;%1&quot; is door een ander programma gewijzigd sinds het hier is geopend of opgeslagen.

Opnieuw laden: het bestand tonen zoals het nu is; de wijziging die u hier net hebt gemaakt vervalt.
Opslaan als: beide bewaren door deze verzameling onder een andere naam op te slaan.
Overschrijven: de wijzigingen van het andere programma vervangen door deze verzameling.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Het bestand &quot;%1&quot; bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>Weet u zeker dat u dit item wilt verwijderen?</translation>
    </message>
    <message>
        <source>The selected entry is part of the album &quot;%1&quot;. Are you sure you want to remove the whole album ?</source>
        <translation>Het geselecteerde item hoort bij het album &quot;%1&quot;. Weet u zeker dat u het hele album wilt verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Over&amp;schrijven</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Verzameling opslaan</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Verzameling openen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnie&amp;uw: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>The steps that could be undone were those of the collection shown before; they are gone</source>
        <translation>De stappen die ongedaan konden worden gemaakt, hoorden bij de eerder getoonde verzameling; ze zijn vervallen</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 toevoegen</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>%1 %2 verwijderen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Add %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; toevoegen</translation>
    </message>
    <message>
        <source>Edit %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; bewerken</translation>
    </message>
    <message>
        <source>Duplicate %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; dupliceren</translation>
    </message>
    <message>
        <source>Delete %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; verwijderen</translation>
    </message>
    <message>
        <source>Lend %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; uitlenen</translation>
    </message>
    <message>
        <source>Return %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; terugbrengen</translation>
    </message>
    <message>
        <source>The steps to undo could not be read back; they are gone.</source>
        <translation>De ongedaan te maken stappen konden niet worden teruggelezen; ze zijn vervallen.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Opnieuw uitgevoerd: %1</translation>
    </message>
    <message>
        <source> for Index sequence</source>
        <translation> voor de indexvolgorde</translation>
    </message>
    <message>
        <source>Re-Assign Index</source>
        <translation>Index opnieuw toewijzen</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Import van %1 %2</translation>
    </message>
    <message>
        <source>for Album Lists</source>
        <translation>voor albumlijsten</translation>
    </message>
    <message>
        <source>for Disc/Header/Track Lists</source>
        <translation>voor schijf-/kop-/nummerlijsten</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Keuzelijsten bewerken</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
</context>
<context>
    <name>TExplorerDrop</name>
    <message>
        <source>&amp;Add %1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot; &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Replace %1 &quot;%2&quot; by &quot;%3&quot;</source>
        <translation>%1 &quot;%2&quot; &amp;vervangen door &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 values of %3, the most it can take. Replace one of them instead.</source>
        <translation>&quot;%1&quot; heeft al %2 waarden van %3, het maximum. Vervang in plaats daarvan een ervan.</translation>
    </message>
    <message>
        <source>Drag %1 to &quot;%2&quot;</source>
        <translation>%1 naar &quot;%2&quot; slepen</translation>
    </message>
    <message>
        <source>Move Disc to %1</source>
        <translation>Schijf verplaatsen naar %1</translation>
    </message>
</context>
<context>
    <name>TExplorerView</name>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 object</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1 groep</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 objecten</translation>
    </message>
    <message>
        <source>%1 Groups</source>
        <translation>%1 groepen</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>Filter: [None]</source>
        <translation>Filter: [Geen]</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>File %1 already exists, do you want to overwrite it?</source>
        <translation>Het bestand %1 bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>Could not create export file: &quot;%1&quot;</source>
        <translation>Kan exportbestand niet aanmaken: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write export file: &quot;%1&quot;
%2</source>
        <translation>Kan exportbestand niet schrijven: &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 Items exported to &quot;%2&quot;</source>
        <translation>%1 items geëxporteerd naar &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Bezig met exporteren...</translation>
    </message>
    <message>
        <source>Export to ASCII</source>
        <translation>Exporteren naar ASCII</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exporteren naar HTML</translation>
    </message>
</context>
<context>
    <name>TFieldNameRows</name>
    <message>
        <source>Fieldname &quot;%1&quot; already exists</source>
        <translation>De veldnaam ‘%1’ bestaat al</translation>
    </message>
</context>
<context>
    <name>TFieldSelection</name>
    <message>
        <source>Sort Field Selection</source>
        <translation>Sorteervelden kiezen</translation>
    </message>
    <message>
        <source>Column Field Selection</source>
        <translation>Kolomvelden kiezen</translation>
    </message>
</context>
<context>
    <name>TFilterFieldRefList</name>
    <message>
        <source>(&quot;%1&quot; in %2)</source>
        <translation>(&quot;%1&quot; in %2)</translation>
    </message>
    <message>
        <source>(%1 between %2 and %3)</source>
        <translation>(%1 tussen %2 en %3)</translation>
    </message>
    <message>
        <source>(%1 at least %2)</source>
        <translation>(%1 minstens %2)</translation>
    </message>
    <message>
        <source>(%1 at most %2)</source>
        <translation>(%1 hoogstens %2)</translation>
    </message>
    <message>
        <source>(%1 is any value)</source>
        <translation>(%1 willekeurig)</translation>
    </message>
    <message>
        <source>&quot; OR &quot;</source>
        <translation>&quot; OF &quot;</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>Ja of Nee</translation>
    </message>
    <message>
        <source>(%1 is %2)</source>
        <translation>(%1 is %2)</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> EN </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> OF </translation>
    </message>
</context>
<context>
    <name>TGlobalDataFieldList</name>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persoonlijk</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Eigen velden</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Verzamelen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>TLookupItemEdit</name>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 staat al in de lijst.</translation>
    </message>
</context>
<context>
    <name>TLookupListEditor</name>
    <message>
        <source>Sort Name</source>
        <translation>Sorteernaam</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Lidwoord</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Found and selected %1 unused items. Use &quot;Remove Selected Items (Del)&quot; to remove them from the list.</source>
        <translation>%1 ongebruikte items gevonden en geselecteerd. Gebruik ‘Geselecteerde items verwijderen (Del)’ om ze uit de lijst te verwijderen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u het item ‘%1’ wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 selected items?</source>
        <translation>Weet u zeker dat u de %1 geselecteerde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used by 
&quot;%2&quot;</source>
        <translation>Het item
‘%1’
kan niet worden verwijderd omdat het nog wordt gebruikt door
‘%2’</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used in album
&quot;%2&quot;</source>
        <translation>Het item
‘%1’
kan niet worden verwijderd omdat het nog wordt gebruikt in album
‘%2’</translation>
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
        <translation>Kon niet worden gelezen</translation>
    </message>
    <message>
        <source>%1, %2kbps, %3kHz, %4 channels</source>
        <translation>%1, %2 kbps, %3 kHz, %4 kanalen</translation>
    </message>
    <message>
        <source>%1, layer %2, %3kbps, %4kHz, %5</source>
        <translation>%1, laag %2, %3 kbps, %4 kHz, %5</translation>
    </message>
</context>
<context>
    <name>TMP3Scanner</name>
    <message>
        <source>Counting files... (ESC to cancel)</source>
        <translation>Bestanden tellen... (ESC om te annuleren)</translation>
    </message>
    <message>
        <source>Reading file info... (ESC to cancel)</source>
        <translation>Bestandsinformatie lezen... (ESC om te annuleren)</translation>
    </message>
</context>
<context>
    <name>TMarginsGroup</name>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>B&amp;oven</translation>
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
        <translation>O&amp;nder</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>&amp;Millimeter</translation>
    </message>
    <message>
        <source>1/10 &amp;Inches</source>
        <translation>1/10 &amp;inch</translation>
    </message>
</context>
<context>
    <name>TMp3ExplorerList</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Artiest</translation>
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
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 audiobestanden</translation>
    </message>
    <message>
        <source>%1 audio files (%2 audio files found in subfolders)</source>
        <translation>%1 audiobestanden (%2 audiobestanden in submappen gevonden)</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerCommands</name>
    <message>
        <source>CD not found in database.</source>
        <translation>Cd niet gevonden in de database.</translation>
    </message>
    <message>
        <source>CD was found in database, but is not in the current list, because of the current grouping or filter.</source>
        <translation>De cd is gevonden in de database, maar staat niet in de huidige lijst door de huidige groepering of het filter.</translation>
    </message>
    <message>
        <source>Finding a CD by Scanning is only possible in Album View.</source>
        <translation>Een cd zoeken door te scannen kan alleen in de albumweergave.</translation>
    </message>
    <message>
        <source>Do you want Music Almanac to switch to Album View now?</source>
        <translation>Wilt u dat Music Almanac nu naar de albumweergave overschakelt?</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Artist: %1</source>
        <translation>Artiest: %1</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jaar: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Miniaturen van hoezen herstellen</translation>
    </message>
    <message>
        <source>Repairing cover thumbnails...</source>
        <translation>Miniaturen van hoezen herstellen...</translation>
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
        <translation>Nog geen albums. Zo voegt u ze toe:
Bestand &gt; Importeren uit &gt; Audiomappen: albums van uw muziekmappen (MP3, FLAC, Ogg, Opus, M4A...), of sleep de mappen hierheen
Bestand &gt; Album van het web toevoegen: op streepjescode, catalogusnummer of titel
Bestand &gt; Importeren uit &gt; Discogs-verzameling: een uit Discogs geëxporteerde verzameling
Bewerken &gt; Album toevoegen: met de hand
Bestand &gt; Openen: een verzamelingsbestand</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Nummer</translation>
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
        <translation>Muziekverzamelingen (*.%1)</translation>
    </message>
    <message>
        <source>This is not a valid QoR Music 3.x database</source>
        <translation>Dit is geen geldige QoR Music 3.x-database</translation>
    </message>
    <message>
        <source>This database was created with QoR Music.
It will be imported into a NEW Music Almanac database now.</source>
        <translation>Deze database is gemaakt met QoR Music.
Ze wordt nu geïmporteerd in een NIEUWE Music Almanac-database.</translation>
    </message>
    <message>
        <source>This is not a valid QoR database</source>
        <translation>Dit is geen geldige QoR-database</translation>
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
        <translation>%1 inch</translation>
    </message>
    <message>
        <source>The margins leave no room on the page: the left and right margins take %1 of the page&apos;s width of %2.</source>
        <translation>De marges laten geen ruimte op de pagina: de linker- en rechtermarge nemen %1 van de paginabreedte van %2 in.</translation>
    </message>
    <message>
        <source>The margins leave too little room on the page: the headers and one row need %1, the top and bottom margins leave %2 of the page&apos;s height of %3.</source>
        <translation>De marges laten te weinig ruimte op de pagina: de koppen en één rij hebben %1 nodig, de boven- en ondermarge laten %2 van de paginahoogte van %3 over.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>Preparing the report...</source>
        <translation>Rapport voorbereiden...</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>De printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-bestanden (*.pdf);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>No printer found on your system; Please install a printer first.</source>
        <translation>Er is geen printer op uw systeem gevonden. Installeer eerst een printer.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Er is niets om af te drukken.</translation>
    </message>
</context>
<context>
    <name>TRootItem</name>
    <message>
        <source>This is not a Quirlbeckworks database</source>
        <translation>Dit is geen Quirlbeckworks-database</translation>
    </message>
    <message>
        <source>This is not a %1 database, please use Quirlbeckworks %2 to open this database</source>
        <translation>Dit is geen %1-database; open deze database met Quirlbeckworks %2</translation>
    </message>
    <message>
        <source>This collection was written by a newer version of Music Almanac</source>
        <translation>Deze verzameling is geschreven door een nieuwere versie van Music Almanac</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Dit is geen geldige verzameling</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Het bestand &quot;%1&quot; is niet gevonden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TScanDiscList</name>
    <message>
        <source>The batch list &quot;%1&quot; is damaged</source>
        <translation>De batchlijst &quot;%1&quot; is beschadigd</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read (%2)</source>
        <translation>De batchlijst &quot;%1&quot; kon niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; is larger than a batch list can be</source>
        <translation>De batchlijst &quot;%1&quot; is groter dan een batchlijst kan zijn</translation>
    </message>
    <message>
        <source>%1. It was kept as &quot;%2&quot;, and the batch list starts empty.</source>
        <translation>%1. Ze is bewaard als &quot;%2&quot; en de batchlijst begint leeg.</translation>
    </message>
    <message>
        <source>%1, and the batch list starts empty; the file is not replaced when the list is saved.</source>
        <translation>%1, en de batchlijst begint leeg; het bestand wordt niet vervangen als de lijst wordt opgeslagen.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read, so it is not replaced.</source>
        <translation>De batchlijst &quot;%1&quot; kon niet worden gelezen en wordt daarom niet vervangen.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be written: %2</source>
        <translation>De batchlijst &quot;%1&quot; kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; is read only</source>
        <translation>Het instellingenbestand &quot;%1&quot; is alleen-lezen</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Kan het instellingenbestand &quot;%1&quot; niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>TStatusLookupList</name>
    <message>
        <source>In collection</source>
        <translation>In verzameling</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gezocht</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Besteld</translation>
    </message>
    <message>
        <source>For sale</source>
        <translation>Te koop</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Weggedaan</translation>
    </message>
</context>
<context>
    <name>TTableImportPage</name>
    <message>
        <source>One row is one album</source>
        <translation>Eén rij is één album</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>Eén rij is één nummer</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>Dag, maand, jaar (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>Maand, dag, jaar (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>Jaar, maand, dag (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 tot 5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 tot 10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Werkblad:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Scheidingsteken:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Rijen:</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>&amp;Datums:</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>Waarder&amp;ingen:</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>&amp;Kolommen naar:</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Eerste rijen</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Kolom %1 (%2)</translation>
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
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Verticale streep</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>The &amp;first row names the columns</source>
        <translation>De eerste rij &amp;benoemt de kolommen</translation>
    </message>
</context>
<context>
    <name>TTrackTreeModel</name>
    <message>
        <source>Are you sure you want to remove this header?</source>
        <translation>Weet u zeker dat u deze kop wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this disc?</source>
        <translation>Weet u zeker dat u deze schijf wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this subtrack?</source>
        <translation>Weet u zeker dat u dit subnummer wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this track?</source>
        <translation>Weet u zeker dat u dit nummer wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TWebExport</name>
    <message>
        <source>The page file %1 is missing from the program</source>
        <translation>Het paginabestand %1 ontbreekt in het programma</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a pocket catalogue already. Replace it?</source>
        <translation>De map &quot;%1&quot; bevat al een zakcatalogus. Vervangen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds other files. Choose an empty folder or a new name; only a pocket catalogue is ever replaced.</source>
        <translation>De map &quot;%1&quot; bevat andere bestanden. Kies een lege map of een nieuwe naam; alleen een zakcatalogus wordt ooit vervangen.</translation>
    </message>
    <message>
        <source>Exported %1 albums (%2 covers) to &quot;%3&quot;.</source>
        <translation>%1 albums (%2 hoezen) geëxporteerd naar &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;</source>
        <translation>Kan &quot;%1&quot; niet aanmaken</translation>
    </message>
    <message>
        <source>Writing the catalogue...</source>
        <translation>Catalogus schrijven...</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;</source>
        <translation>Kan de map &quot;%1&quot; niet aanmaken</translation>
    </message>
    <message>
        <source>Could not create a folder beside &quot;%1&quot;: %2</source>
        <translation>Kan geen map naast &quot;%1&quot; aanmaken: %2</translation>
    </message>
    <message>
        <source>Pocket Catalogue</source>
        <translation>Zakcatalogus</translation>
    </message>
    <message>
        <source>Writing covers...</source>
        <translation>Hoezen schrijven...</translation>
    </message>
    <message>
        <source>Could not put the catalogue in place at &quot;%1&quot;: %2</source>
        <translation>Kan de catalogus niet op &quot;%1&quot; plaatsen: %2</translation>
    </message>
</context>
<context>
    <name>TZipArchive</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>is not a zip archive (%1)</source>
        <translation>is geen zip-archief (%1)</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>bevat meer dan %1 items</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>er is geen archief geopend</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the archive</source>
        <translation>&quot;%1&quot; staat niet in het archief</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 bytes</source>
        <translation>&quot;%1&quot; is groter dan %2 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2)</source>
        <translation>&quot;%1&quot; kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2)</source>
        <translation>&quot;%1&quot; is beschadigd (%2)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>(not imported)</source>
        <translation>(niet geïmporteerd)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Catalogue Number</source>
        <translation>Catalogusnummer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Aankoopdatum</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Waardering</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Staat van de drager</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Staat van de hoes</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Uitgeleend aan</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Uitgeleend op</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Inleverdatum</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Gewaardeerd op</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Uitgavedetails</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Geluidstechnicus</translation>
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
        <translation>Orkest</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solisten</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Tournaam</translation>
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
        <translation>Zeldzaam</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>In verzameling</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Albumtekst 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Albumtekst 2</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Albumkeuzelijst 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Albumkeuzelijst 2</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>Nummertitel</translation>
    </message>
    <message>
        <source>Track Artist</source>
        <translation>Nummerartiest</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Nummerduur</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Volgnummer</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Songwriter</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>Schijfnummer</translation>
    </message>
    <message>
        <source>Disc Title</source>
        <translation>Schijftitel</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; lost its digits to the spreadsheet and is left out</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is zijn cijfers kwijtgeraakt in de spreadsheet en wordt weggelaten</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a year</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen jaar</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a date</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen datum</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen bedrag</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a rating</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen waardering</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a length</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen duur</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not yes or no</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen ja of nee</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a disc number from 1 to 99</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is geen schijfnummer van 1 tot 99</translation>
    </message>
    <message>
        <source>No column goes to the album title or the artist.</source>
        <translation>Geen kolom gaat naar de albumtitel of de artiest.</translation>
    </message>
    <message>
        <source>the row has no album title or artist</source>
        <translation>de rij heeft geen albumtitel of artiest</translation>
    </message>
    <message>
        <source>more than %1 albums</source>
        <translation>meer dan %1 albums</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</source>
        <translation>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Het bestand %1 %2.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>rij %1 van %2</translation>
    </message>
    <message>
        <source>holds more than %1 rows</source>
        <translation>bevat meer dan %1 rijen</translation>
    </message>
    <message>
        <source>holds more than %1 cells</source>
        <translation>bevat meer dan %1 cellen</translation>
    </message>
    <message>
        <source>has more than %1 columns (line %2)</source>
        <translation>heeft meer dan %1 kolommen (regel %2)</translation>
    </message>
    <message>
        <source>has a value of more than %1 characters (line %2)</source>
        <translation>heeft een waarde van meer dan %1 tekens (regel %2)</translation>
    </message>
    <message>
        <source>ends inside a quoted value (line %1)</source>
        <translation>eindigt binnen een waarde tussen aanhalingstekens (regel %1)</translation>
    </message>
    <message>
        <source>Cells beyond column %1 were left out.</source>
        <translation>Cellen na kolom %1 zijn weggelaten.</translation>
    </message>
    <message>
        <source>holds more than %1 characters of text</source>
        <translation>bevat meer dan %1 tekens tekst</translation>
    </message>
    <message>
        <source>has a damaged %1 (%2, line %3)</source>
        <translation>heeft een beschadigd bestand %1 (%2, regel %3)</translation>
    </message>
    <message>
        <source>holds no sheet</source>
        <translation>bevat geen werkblad</translation>
    </message>
    <message>
        <source>has no sheet named &quot;%1&quot;</source>
        <translation>heeft geen werkblad met de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>holds more than %1 shared texts</source>
        <translation>bevat meer dan %1 gedeelde teksten</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>is groter dan %1 MB</translation>
    </message>
    <message>
        <source>is an archive that holds no spreadsheet</source>
        <translation>is een archief zonder spreadsheet</translation>
    </message>
    <message>
        <source>is not a text table or spreadsheet</source>
        <translation>is geen teksttabel of spreadsheet</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is below zero</source>
        <translation>%1 &quot;%2&quot; in kolom &quot;%3&quot; is kleiner dan nul</translation>
    </message>
</context>
<context>
    <name>Tellico</name>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>is geen XML-bestand (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is not a Tellico collection (its root element is &lt;%1&gt;)</source>
        <translation>is geen Tellico-verzameling (het hoofdelement is &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>is a Tellico collection of no known kind: only music collections can be imported</source>
        <translation>is een Tellico-verzameling van onbekend type: alleen muziekverzamelingen kunnen worden geïmporteerd</translation>
    </message>
    <message>
        <source>is a Tellico %1 collection: only music collections can be imported</source>
        <translation>is een Tellico-verzameling van het type %1: alleen muziekverzamelingen kunnen worden geïmporteerd</translation>
    </message>
    <message>
        <source>Only the first %1 entries are read.</source>
        <translation>Alleen de eerste %1 items worden gelezen.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>kan niet worden gelezen (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the entries before it are read.</source>
        <translation>Het bestand is beschadigd bij %1 (%2); de items daarvoor worden gelezen.</translation>
    </message>
    <message>
        <source>holds no collection</source>
        <translation>bevat geen verzameling</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 waarde(n) langer dan %2 tekens zijn ingekort</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 element(en) buiten de leesgrenzen zijn weggelaten</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are cut to %2 characters</source>
        <translation>de waarden van &quot;%1&quot; worden ingekort tot %2 tekens</translation>
    </message>
    <message>
        <source>the image of &quot;%1&quot; is not imported (only the cover is)</source>
        <translation>de afbeelding van &quot;%1&quot; wordt niet geïmporteerd (alleen de hoes)</translation>
    </message>
    <message>
        <source>disc %1 has %2 tracks; those after the first %3 are left out</source>
        <translation>schijf %1 heeft %2 nummers; die na de eerste %3 worden weggelaten</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>de duur &quot;%1&quot; van &quot;%2&quot; is geen duur</translation>
    </message>
    <message>
        <source>loan to %1</source>
        <translation>uitlening aan %1</translation>
    </message>
    <message>
        <source>the entry %1 it names is not in the file</source>
        <translation>het genoemde item %1 staat niet in het bestand</translation>
    </message>
    <message>
        <source>a second loan (to %1) is not imported</source>
        <translation>een tweede uitlening (aan %1) wordt niet geïmporteerd</translation>
    </message>
    <message>
        <source>the cover is larger than %1 bytes</source>
        <translation>de hoes is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is damaged (not base64)</source>
        <translation>de hoes &quot;%1&quot; is beschadigd (geen base64)</translation>
    </message>
    <message>
        <source>the cover %1</source>
        <translation>de hoes: %1</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not in the file (Tellico may keep it in its own folder)</source>
        <translation>de hoes &quot;%1&quot; staat niet in het bestand (Tellico bewaart hem misschien in een eigen map)</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>is a zip archive without tellico.xml, so no Tellico collection</source>
        <translation>is een zip-archief zonder tellico.xml en dus geen Tellico-verzameling</translation>
    </message>
    <message>
        <source>Tellico Collection</source>
        <translation>Tellico-verzameling</translation>
    </message>
    <message>
        <source>Tellico collections (*.tc *.xml)</source>
        <translation>Tellico-verzamelingen (*.tc *.xml)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>TfmAboutBase</name>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkoop</translation>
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
        <translation>Alle (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;GIF-bestanden (*.gif);;JPEG-bestanden (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Add &amp;Disc(s)</source>
        <translation>&amp;Schijven toevoegen</translation>
    </message>
    <message>
        <source>Add Disc(s)</source>
        <translation>Schijven toevoegen</translation>
    </message>
    <message>
        <source>Add &amp;Header(s)</source>
        <translation>&amp;Koppen toevoegen</translation>
    </message>
    <message>
        <source>Add Header(s)</source>
        <translation>Koppen toevoegen</translation>
    </message>
    <message>
        <source>Add &amp;Track(s)</source>
        <translation>&amp;Nummers toevoegen</translation>
    </message>
    <message>
        <source>Add Track(s)</source>
        <translation>Nummers toevoegen</translation>
    </message>
    <message>
        <source>Add &amp;Subtrack(s)</source>
        <translation>Subnu&amp;mmers toevoegen</translation>
    </message>
    <message>
        <source>Add Subtrack(s)</source>
        <translation>Subnummers toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Geselecteerd item bewerken</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Geselecteerd item verwijderen</translation>
    </message>
    <message>
        <source>Scan and &amp;Query CDDB</source>
        <translation>Scannen en CDDB &amp;raadplegen</translation>
    </message>
    <message>
        <source>Scan / Query CDDB for Selected Disc</source>
        <translation>Geselecteerde schijf scannen / in CDDB opzoeken</translation>
    </message>
    <message>
        <source>E&amp;xpand All</source>
        <translation>Alles &amp;uitvouwen</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Alles &amp;invouwen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alles invouwen</translation>
    </message>
    <message>
        <source>Drag and drop to move or reorder items</source>
        <translation>Sleep items om ze te verplaatsen of de volgorde te wijzigen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persoonlijk</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Tweede genre</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Verzamelen</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Hoes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Show Stretched</source>
        <translation>Uitgerekt tonen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>The cover picture of the album</source>
        <translation>De hoesafbeelding van het album</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Gebruikersvelden</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Afbeelding openen</translation>
    </message>
</context>
<context>
    <name>TfmAudioFolders</name>
    <message>
        <source>Add Folders as Albums</source>
        <translation>Mappen als albums toevoegen</translation>
    </message>
    <message>
        <source>Add each checked folder as an &amp;album:</source>
        <translation>Elke aangevinkte map als &amp;album toevoegen:</translation>
    </message>
    <message>
        <source>Album folders</source>
        <translation>Albummappen</translation>
    </message>
    <message>
        <source>There are no audio files in:
%1</source>
        <translation>Er zijn geen audiobestanden in:
%1</translation>
    </message>
    <message>
        <source>These files could not be read and were left out:
%1</source>
        <translation>Deze bestanden konden niet worden gelezen en zijn weggelaten:
%1</translation>
    </message>
</context>
<context>
    <name>TfmBackups</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Herstellen uit reservekopie</translation>
    </message>
    <message>
        <source>&amp;Backup copies, newest first:</source>
        <translation>Reserve&amp;kopieën, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Reservekopieën</translation>
    </message>
    <message>
        <source>Albums in the copy: choose Look Inside.</source>
        <translation>Albums in de kopie: kies Inhoud bekijken.</translation>
    </message>
    <message>
        <source>Albums in the copy</source>
        <translation>Albums in de kopie</translation>
    </message>
    <message>
        <source>&amp;Look Inside</source>
        <translation>&amp;Inhoud bekijken</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Herstellen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This collection has not been saved to a file yet: it has no backups.</source>
        <translation>Deze verzameling is nog niet in een bestand opgeslagen: er zijn geen reservekopieën.</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Kopieën van &quot;%1&quot; in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>There are no backup copies of this collection yet.</source>
        <translation>Er zijn nog geen reservekopieën van deze verzameling.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>The copy of %1 cannot be read: %2</source>
        <translation>De kopie van %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>&amp;Albums in the copy of %1 (%2):</source>
        <translation>&amp;Albums in de kopie van %1 (%2):</translation>
    </message>
    <message>
        <source>Replace the collection &quot;%1&quot; with the copy of %2?

The collection as it is now is kept as a backup first.</source>
        <translation>De verzameling &quot;%1&quot; vervangen door de kopie van %2?

De verzameling zoals die nu is, wordt eerst als reservekopie bewaard.</translation>
    </message>
</context>
<context>
    <name>TfmBarcodeStack</name>
    <message>
        <source>Add Albums from a Stack of Barcodes</source>
        <translation>Albums toevoegen uit een stapel streepjescodes</translation>
    </message>
    <message>
        <source>&amp;Barcodes, one a line (paste, type or scan them):</source>
        <translation>&amp;Streepjescodes, één per regel (plakken, typen of scannen):</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Streepjescodes</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Bestand &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>Op&amp;zoeken</translation>
    </message>
    <message>
        <source>Look up every barcode (Ctrl+Enter)</source>
        <translation>Alle streepjescodes opzoeken (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>&amp;Results (Space chooses a release to add):</source>
        <translation>&amp;Resultaten (spatie kiest een uitgave om toe te voegen):</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>&amp;Add Chosen</source>
        <translation>Gekozen &amp;toevoegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open a List of Barcodes</source>
        <translation>Lijst met streepjescodes openen</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Tekstbestanden (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Paste, type or scan barcodes into the box, one a line.</source>
        <translation>Plak, typ of scan streepjescodes in het vak, één per regel.</translation>
    </message>
    <message>
        <source>Cancelled: Look Up again goes on with the %1 left.</source>
        <translation>Geannuleerd: opnieuw opzoeken gaat verder met de %1 resterende.</translation>
    </message>
    <message>
        <source>&amp;Add %1 Chosen</source>
        <translation>%1 gekozen &amp;toevoegen</translation>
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
        <translation>Hoes</translation>
    </message>
    <message>
        <source>The cover picture of the album shown</source>
        <translation>De hoesafbeelding van het getoonde album</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
</context>
<context>
    <name>TfmBrowseBase</name>
    <message>
        <source>Browse Current List</source>
        <translation>Huidige lijst doorbladeren</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Velden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>for Browse Screen</source>
        <translation>voor het bladervenster</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Batch</name>
    <message>
        <source>Not found in CDDB</source>
        <translation>Niet gevonden in CDDB</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 overeenkomst</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 overeenkomsten</translation>
    </message>
    <message>
        <source>Batch Scanning &amp; Querying</source>
        <translation>Scannen en opvragen in batch</translation>
    </message>
    <message>
        <source>&amp;Scan New CD</source>
        <translation>Nieuwe cd &amp;scannen</translation>
    </message>
    <message>
        <source>Scan new CD and add it to the list</source>
        <translation>Nieuwe cd scannen en aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove Selected CD(s)...</source>
        <translation>Gekozen cd(&apos;s) &amp;verwijderen...</translation>
    </message>
    <message>
        <source>Remove selected CD(s)</source>
        <translation>Gekozen cd(&apos;s) verwijderen</translation>
    </message>
    <message>
        <source>&amp;Query CDDB for Selected CD(s)</source>
        <translation>CDDB &amp;raadplegen voor gekozen cd(&apos;s)</translation>
    </message>
    <message>
        <source>Query CDDB for selected CD(s)</source>
        <translation>CDDB raadplegen voor gekozen cd(&apos;s)</translation>
    </message>
    <message>
        <source>Create &amp;New Album from Selected CD...</source>
        <translation>&amp;Nieuw album van gekozen cd...</translation>
    </message>
    <message>
        <source>Create new Album from selected CD</source>
        <translation>Nieuw album maken van gekozen cd</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Auto &amp;Add</source>
        <translation>Automatisch &amp;toevoegen</translation>
    </message>
    <message>
        <source>Auto Re&amp;move</source>
        <translation>Automatisch verwij&amp;deren</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>CDs</source>
        <translation>Cd&apos;s</translation>
    </message>
    <message>
        <source>%1 CDs in scan list</source>
        <translation>%1 cd&apos;s in de scanlijst</translation>
    </message>
    <message>
        <source>CD %1 is already in the list</source>
        <translation>Cd %1 staat al in de lijst</translation>
    </message>
    <message>
        <source>The scan list is full (%1 CDs)</source>
        <translation>De scanlijst is vol (%1 cd&apos;s)</translation>
    </message>
    <message>
        <source>CD %1 added to the list</source>
        <translation>Cd %1 aan de lijst toegevoegd</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected CDs?</source>
        <translation>Weet u zeker dat u de gekozen cd&apos;s wilt verwijderen?</translation>
    </message>
    <message>
        <source>Lookup failed: %1</source>
        <translation>Opzoeken mislukt: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Info</name>
    <message>
        <source>Scan and Query CD</source>
        <translation>Cd scannen en opvragen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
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
        <translation>Tweede genre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Lookup log</source>
        <translation>Zoeklogboek</translation>
    </message>
    <message>
        <source>0 tracks</source>
        <translation>0 nummers</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Track Title Contains: </source>
        <translation>Nummertitel bevat: </translation>
    </message>
    <message>
        <source>Title only</source>
        <translation>Alleen titel</translation>
    </message>
    <message>
        <source>Artist, then Title</source>
        <translation>Artiest, dan titel</translation>
    </message>
    <message>
        <source>Title, then Artist</source>
        <translation>Titel, dan artiest</translation>
    </message>
    <message>
        <source>Artist only</source>
        <translation>Alleen artiest</translation>
    </message>
    <message>
        <source>Separator between Artist and Title</source>
        <translation>Scheidingsteken tussen artiest en titel</translation>
    </message>
    <message>
        <source>/ (Slash)</source>
        <translation>/ (schuine streep)</translation>
    </message>
    <message>
        <source>\ (Backslash)</source>
        <translation>\ (backslash)</translation>
    </message>
    <message>
        <source>- (Dash)</source>
        <translation>- (streepje)</translation>
    </message>
    <message>
        <source>: (Colon)</source>
        <translation>: (dubbele punt)</translation>
    </message>
    <message>
        <source>; (Semicolon)</source>
        <translation>; (puntkomma)</translation>
    </message>
    <message>
        <source>( (Left Parenthesis)</source>
        <translation>( (haakje openen)</translation>
    </message>
    <message>
        <source>&apos; (Single Quote)</source>
        <translation>&apos; (enkel aanhalingsteken)</translation>
    </message>
    <message>
        <source>&quot; (Double Quote)</source>
        <translation>&quot; (dubbel aanhalingsteken)</translation>
    </message>
    <message>
        <source>Use Track Notes</source>
        <translation>Nummernotities gebruiken</translation>
    </message>
    <message>
        <source>As Comments</source>
        <translation>Als opmerkingen</translation>
    </message>
    <message>
        <source>As Artist</source>
        <translation>Als artiest</translation>
    </message>
    <message>
        <source>Don&apos;t Use</source>
        <translation>Niet gebruiken</translation>
    </message>
    <message>
        <source>Track Title Format :</source>
        <translation>Opmaak nummertitel:</translation>
    </message>
    <message>
        <source>Scan/Query</source>
        <translation>Scannen/Opvragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Show &amp;All Info</source>
        <translation>&amp;Alle info tonen</translation>
    </message>
    <message>
        <source>Music &amp;Browser</source>
        <translation>Muziek&amp;browser</translation>
    </message>
    <message>
        <source>Fetch cover picture</source>
        <translation>Hoes ophalen</translation>
    </message>
    <message>
        <source>MusicBrainz only: fetch each match&apos;s front cover from the Cover Art Archive</source>
        <translation>Alleen MusicBrainz: de voorkant van elke overeenkomst ophalen uit het Cover Art Archive</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Hoes</translation>
    </message>
    <message>
        <source>The cover picture of the chosen match</source>
        <translation>De hoes van de gekozen overeenkomst</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>Cd %1</translation>
    </message>
    <message>
        <source>Only Scan Info</source>
        <translation>Alleen scaninfo</translation>
    </message>
    <message>
        <source>%1 Query failed</source>
        <translation>Opvragen bij %1 mislukt</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>Overeenkomst %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 nummers (totale duur: %2)</translation>
    </message>
    <message>
        <source>Open the page of this release in your browser</source>
        <translation>De pagina van deze uitgave openen in uw browser</translation>
    </message>
    <message>
        <source>CDDB has no music browser page for its discs</source>
        <translation>CDDB heeft geen muziekbrowserpagina voor zijn schijven</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to update the selected Disc?</source>
        <translation>Deze cd staat al in uw database. Wilt u de gekozen schijf toch bijwerken?</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to add it as a new Album?</source>
        <translation>Deze cd staat al in uw database. Wilt u hem toch als nieuw album toevoegen?</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Settings</name>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB-instellingen</translation>
    </message>
    <message>
        <source>Disc Database</source>
        <translation>Cd-database</translation>
    </message>
    <message>
        <source>CDDB server</source>
        <translation>CDDB-server</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>Diens&amp;t</translation>
    </message>
    <message>
        <source>C&amp;DDB server</source>
        <translation>C&amp;DDB-server</translation>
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
        <translation>CDDB-registratie</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>(if you need to use a proxy, fill in the proxy info below before registering)</source>
        <translation>(als u een proxy moet gebruiken, vul dan eerst hieronder de proxygegevens in voordat u zich registreert)</translation>
    </message>
    <message>
        <source>Register...</source>
        <translation>Registreren...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxygegevens</translation>
    </message>
    <message>
        <source>Proxy &amp;Server</source>
        <translation>Proxy&amp;server</translation>
    </message>
    <message>
        <source>Proxy Po&amp;rt</source>
        <translation>Proxy&amp;poort</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Gebr&amp;uikersnaam</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
    <message>
        <source>The password is kept in plain text in the settings file.</source>
        <translation>Het wachtwoord wordt als platte tekst in het instellingenbestand bewaard.</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <translation>Lokale cache</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>P&amp;ad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Flush Local Cache</source>
        <translation>Lokale cache legen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>About CDDB</source>
        <translation>Over CDDB</translation>
    </message>
    <message>
        <source>[Not Registered]</source>
        <translation>[Niet geregistreerd]</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable address: it needs http:// or https:// and a host.</source>
        <translation>&quot;%1&quot; is geen bruikbaar adres: het heeft http:// of https:// en een host nodig.</translation>
    </message>
    <message>
        <source>Please choose a folder for storing CDDB Local Cache files.</source>
        <translation>Kies een map voor de bestanden van de lokale CDDB-cache.</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Submit</name>
    <message>
        <source>Submit Album to CDDB</source>
        <translation>Album naar CDDB versturen</translation>
    </message>
    <message>
        <source>Album-Title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>Disc-Title</source>
        <translation>Schijftitel</translation>
    </message>
    <message>
        <source>Album- and Disc-Title</source>
        <translation>Album- en schijftitel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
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
        <translation>Genre kiezen</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Tweede genre</translation>
    </message>
    <message>
        <source>Choose the Secondary Genre</source>
        <translation>Tweede genre kiezen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Submit &amp;Notes</source>
        <translation>&amp;Notities versturen</translation>
    </message>
    <message>
        <source>Submit &amp;Track Notes</source>
        <translation>Nummernotities ver&amp;sturen</translation>
    </message>
    <message>
        <source>Submit &amp;Header Info</source>
        <translation>Ko&amp;ppen versturen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Scan/Check</source>
        <translation>Scannen/Controleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Retry Genre List</source>
        <translation>Genrelijst opnieuw &amp;ophalen</translation>
    </message>
    <message>
        <source>Title =</source>
        <translation>Titel =</translation>
    </message>
    <message>
        <source>Disc %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 nummers (totale duur: %2)</translation>
    </message>
    <message>
        <source>Scan / Check failed.</source>
        <translation>Scannen / controleren mislukt.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions. Its page for adding this disc&apos;s id to a release has been opened in your browser; log in there to attach it.</source>
        <translation>MusicBrainz neemt geen directe inzendingen aan. De pagina om de id van deze schijf aan een uitgave toe te voegen is geopend in uw browser; meld u daar aan om hem te koppelen.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions, and its page for adding this disc&apos;s id could not be opened in a browser.</source>
        <translation>MusicBrainz neemt geen directe inzendingen aan, en de pagina om de id van deze schijf toe te voegen kon niet in een browser worden geopend.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page opened.</source>
        <translation>MusicBrainz-inzendpagina geopend.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page not opened.</source>
        <translation>MusicBrainz-inzendpagina niet geopend.</translation>
    </message>
    <message>
        <source>CDDB submission failed.</source>
        <translation>Versturen naar CDDB mislukt.</translation>
    </message>
    <message>
        <source>CDDB submission complete.</source>
        <translation>Versturen naar CDDB voltooid.</translation>
    </message>
    <message>
        <source>The genre list could not be retrieved: %1</source>
        <translation>De genrelijst kon niet worden opgehaald: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddbRegistration</name>
    <message>
        <source>CDDB Registration</source>
        <translation>CDDB-registratie</translation>
    </message>
    <message>
        <source>The disc database is told a nick name and an e-mail address with each look-up and submission.</source>
        <translation>De cd-database krijgt bij elke zoekopdracht en inzending een bijnaam en een e-mailadres.</translation>
    </message>
    <message>
        <source>&amp;Nick Name:</source>
        <translation>&amp;Bijnaam:</translation>
    </message>
    <message>
        <source>&amp;E-mail Address:</source>
        <translation>&amp;E-mailadres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please enter a nick name.</source>
        <translation>Voer een bijnaam in.</translation>
    </message>
    <message>
        <source>Please enter an e-mail address such as name@example.org.</source>
        <translation>Voer een e-mailadres in, zoals name@example.org.</translation>
    </message>
</context>
<context>
    <name>TfmCreditAction</name>
    <message>
        <source>Select Drag Action</source>
        <translation>Sleepactie kiezen</translation>
    </message>
    <message>
        <source>What do you want to happen?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Item bewerken</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Item toevoegen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Weet u zeker dat u de wijzigingen aan dit item wilt annuleren?</translation>
    </message>
    <message>
        <source>Edit Secondary %1</source>
        <translation>Tweede %1 bewerken</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
</context>
<context>
    <name>TfmExportAsciiBase</name>
    <message>
        <source>Export to ASCII</source>
        <translation>Exporteren naar ASCII</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Puntkomma (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space ( )</source>
        <translation>Spatie ( )</translation>
    </message>
    <message>
        <source>Text Qualifier</source>
        <translation>Tekstscheidingsteken</translation>
    </message>
    <message>
        <source>Double Quote (&quot;)</source>
        <translation>Dubbel aanhalingsteken (&quot;)</translation>
    </message>
    <message>
        <source>Single Quote (&apos;)</source>
        <translation>Enkel aanhalingsteken (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>&amp;Include Field Names on First Row</source>
        <translation>&amp;Veldnamen in de eerste rij</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark (for spreadsheets)</source>
        <translation>UTF-8-byte-order-mark (voor spreadsheets)</translation>
    </message>
    <message>
        <source>The delimiter is the character that will be exported between the fields.</source>
        <translation>Het scheidingsteken is het teken dat tussen de velden wordt geëxporteerd.</translation>
    </message>
    <message>
        <source>The text qualifier is the character that encloses all fields in the export.</source>
        <translation>Het tekstscheidingsteken is het teken dat alle velden in de export omsluit.</translation>
    </message>
    <message>
        <source>A qualifier inside a value is doubled. With None, a delimiter inside a value cannot be told from the one between fields, and line breaks become blanks.</source>
        <translation>Een tekstscheidingsteken binnen een waarde wordt verdubbeld. Met Geen is een scheidingsteken binnen een waarde niet te onderscheiden van dat tussen velden, en regeleinden worden spaties.</translation>
    </message>
    <message>
        <source>ASCII Files (*.txt *.csv);;All files (*)</source>
        <translation>ASCII-bestanden (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>for ASCII Export</source>
        <translation>voor ASCII-export</translation>
    </message>
    <message>
        <source>Export to ASCII file</source>
        <translation>Exporteren naar ASCII-bestand</translation>
    </message>
</context>
<context>
    <name>TfmExportBase</name>
    <message>
        <source>Fields...</source>
        <translation>Velden...</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Velden</translation>
    </message>
    <message>
        <source>&amp;Destination File</source>
        <translation>&amp;Doelbestand</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please enter the name of the destination file.</source>
        <translation>Voer de naam van het doelbestand in.</translation>
    </message>
</context>
<context>
    <name>TfmExportHtmlBase</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exporteren naar HTML</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Rand</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;All files (*)</source>
        <translation>HTML-bestanden (*.htm *.html);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>for HTML Export</source>
        <translation>voor HTML-export</translation>
    </message>
</context>
<context>
    <name>TfmExportWeb</name>
    <message>
        <source>Pocket Catalogue (Web)</source>
        <translation>Zakcatalogus (web)</translation>
    </message>
    <message>
        <source>Writes the %1 albums as a web page in a folder of its own: copy the folder to a phone or a synced folder and open index.html in any browser, offline.</source>
        <translation>Schrijft de %1 albums als webpagina in een eigen map: kopieer de map naar een telefoon of een gesynchroniseerde map en open index.html offline in elke browser.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Include &amp;covers</source>
        <translation>&amp;Hoezen opnemen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>Cover &amp;size:</source>
        <translation>Hoes&amp;grootte:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pocket Catalogue Folder</source>
        <translation>Map van de zakcatalogus</translation>
    </message>
    <message>
        <source>Choose the folder the catalogue goes to.</source>
        <translation>Kies de map voor de catalogus.</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaults</name>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persoonlijk</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Use Current Date</source>
        <translation>Huidige datum gebruiken</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaultsBase</name>
    <message>
        <source>Field Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfmFieldNamesBase</name>
    <message>
        <source>Field Names</source>
        <translation>Veldnamen</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Velden</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Eigen naam</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename (F2)</source>
        <translation>Hernoemen (F2)</translation>
    </message>
    <message>
        <source>Use ampersands (&amp;) in the names to define shortcut keys for the Edit screens</source>
        <translation>Gebruik een ampersand (&amp;) in de namen om sneltoetsen voor de bewerkvensters vast te leggen</translation>
    </message>
</context>
<context>
    <name>TfmFilter</name>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persoonlijk</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Gebruikersvelden</translation>
    </message>
    <message>
        <source>between</source>
        <translation>tussen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 van</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 tot</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Combination</source>
        <translation>&amp;Combinatie</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OF</translation>
    </message>
    <message>
        <source>Case &amp;Sensitive</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>Filter &amp;wissen</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importeren</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Albums to import</source>
        <translation>Te importeren albums</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Albums left out</source>
        <translation>Weggelaten albums</translation>
    </message>
    <message>
        <source>Import the &amp;others</source>
        <translation>De &amp;andere importeren</translation>
    </message>
    <message>
        <source>Import nothin&amp;g</source>
        <translation>&amp;Niets importeren</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vorige</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>V&amp;olgende &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Het bestand &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 lezen...</translation>
    </message>
    <message>
        <source>The file gives %1 albums.</source>
        <translation>Het bestand levert %1 albums op.</translation>
    </message>
    <message>
        <source>The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.</source>
        <translation>Het bestand levert %1 albums op. %2 regels kunnen niet worden gelezen; ze staan op de volgende pagina.</translation>
    </message>
    <message>
        <source>These %1 rows of the file cannot be read:</source>
        <translation>Deze %1 regels van het bestand kunnen niet worden gelezen:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>The file holds no albums to import.</source>
        <translation>Het bestand bevat geen albums om te importeren.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 importeren...</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 albums geïmporteerd</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Het importeren is geannuleerd.</translation>
    </message>
    <message>
        <source>%1 rows were left out.</source>
        <translation>%1 regels zijn weggelaten.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>This version of Music Almanac cannot import this kind of file.</source>
        <translation>Deze versie van Music Almanac kan dit soort bestand niet importeren.</translation>
    </message>
</context>
<context>
    <name>TfmLend</name>
    <message>
        <source>Lend</source>
        <translation>Uitlenen</translation>
    </message>
    <message>
        <source>Lent to</source>
        <translation>Uitgeleend aan</translation>
    </message>
    <message>
        <source>Due back</source>
        <translation>Inleverdatum</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Uitlenen</translation>
    </message>
    <message>
        <source>Lent &amp;to:</source>
        <translation>Uitgeleend aa&amp;n:</translation>
    </message>
    <message>
        <source>&amp;Due back:</source>
        <translation>&amp;Inleverdatum:</translation>
    </message>
</context>
<context>
    <name>TfmLookupItemBase</name>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Fill the name parts from the display name</source>
        <translation>Naamdelen invullen vanuit de weergavenaam</translation>
    </message>
    <message>
        <source>Build the display name from the name parts</source>
        <translation>Weergavenaam samenstellen uit de naamdelen</translation>
    </message>
    <message>
        <source>The Display Name is used on screen and in reports. It is required and cannot be empty.
Examples: &quot;Jo Rivers&quot; for a person, &quot;The Lanterns&quot; for a band.</source>
        <translation>De weergavenaam wordt op het scherm en in rapporten gebruikt. Deze is verplicht en mag niet leeg zijn.
Voorbeelden: ‘Jo Rivers’ voor een persoon, ‘The Lanterns’ voor een band.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Display Name</source>
        <translation>&amp;Weergavenaam</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Achternaam</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Voornaam</translation>
    </message>
    <message>
        <source>&amp;The</source>
        <translation>&amp;Lidwoord</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>Sorteernaam</translation>
    </message>
</context>
<context>
    <name>TfmLookupListBase</name>
    <message>
        <source>Lookup Lists</source>
        <translation>Keuzelijsten</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Item toevoegen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Item bewerken</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Geselecteerde items verwijderen</translation>
    </message>
    <message>
        <source>Select Unused</source>
        <translation>Ongebruikte selecteren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Lijst kiezen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Lijst: %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Het bestand &quot;%1&quot; is niet gevonden</translation>
    </message>
    <message>
        <source>Add %1 Albums by Barcode</source>
        <translation>%1 albums op streepjescode toevoegen</translation>
    </message>
    <message>
        <source>%1 albums added to the collection; the collection is not saved.</source>
        <translation>%1 albums aan de verzameling toegevoegd; de verzameling is niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 albums added to the collection and saved.</source>
        <translation>%1 albums aan de verzameling toegevoegd en opgeslagen.</translation>
    </message>
    <message>
        <source>The collection was loaded again from its file: the album &quot;%1&quot; is not in it.</source>
        <translation>De verzameling is opnieuw uit het bestand geladen: het album &quot;%1&quot; staat er niet in.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection; the collection is not saved.</source>
        <translation>Album &quot;%1&quot; aan de verzameling toegevoegd; de verzameling is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection and saved.</source>
        <translation>Album &quot;%1&quot; aan de verzameling toegevoegd en opgeslagen.</translation>
    </message>
    <message>
        <source>Add %1 Albums</source>
        <translation>%1 albums toevoegen</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Import van %1 %2</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>album</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>albums</translation>
    </message>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Fout bij het initialiseren van CddbControl.dll; installeer Music Almanac opnieuw om dit probleem op te lossen.</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Uitleningen</translation>
    </message>
    <message>
        <source>The CD drive &quot;%1&quot; is a virtual drive: there is no CD player to start for it.</source>
        <translation>Het cd-station &quot;%1&quot; is een virtueel station: er is geen cd-speler voor te starten.</translation>
    </message>
    <message>
        <source>No CD player is registered for audio CDs on this desktop.</source>
        <translation>Er is op dit bureaublad geen cd-speler voor audio-cd&apos;s geregistreerd.</translation>
    </message>
    <message>
        <source>The CD player &quot;%1&quot; could not be started.</source>
        <translation>De cd-speler &quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails now?</source>
        <translation>Miniaturen van hoezen nu herstellen?</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Miniaturen van hoezen herstellen</translation>
    </message>
    <message>
        <source>The CDDB server did not answer.</source>
        <translation>De CDDB-server heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>You have the latest version of the CDDB Control</source>
        <translation>U hebt de nieuwste versie van CDDB Control</translation>
    </message>
    <message>
        <source>A newer version of the CDDB control is available. Would you like to update it now?</source>
        <translation>Er is een nieuwere versie van CDDB Control beschikbaar. Wilt u deze nu bijwerken?</translation>
    </message>
    <message>
        <source>If you choose &apos;Yes&apos;, Music Almanac will shutdown for the upgrade.</source>
        <translation>Als u &apos;Ja&apos; kiest, wordt Music Almanac afgesloten voor de update.</translation>
    </message>
    <message>
        <source>No album is on loan.</source>
        <translation>Er is geen album uitgeleend.</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Bestand niet gevonden:</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Hoes</translation>
    </message>
    <message>
        <source>The cover picture of the selected album</source>
        <translation>De hoesafbeelding van het geselecteerde album</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Uitlening</translation>
    </message>
    <message>
        <source>Cover / Notes</source>
        <translation>Hoes / Notities</translation>
    </message>
    <message>
        <source>CDDB Music Browser</source>
        <translation>CDDB-muziekbrowser</translation>
    </message>
</context>
<context>
    <name>TfmMainBase</name>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>About Music Almanac</source>
        <translation>Over Music Almanac</translation>
    </message>
</context>
<context>
    <name>TfmMp3Explorer</name>
    <message>
        <source>Create &amp;New Album</source>
        <translation>&amp;Nieuw album maken</translation>
    </message>
    <message>
        <source>Create New Album from Current Audio File List (Ctrl+N)</source>
        <translation>Nieuw album maken van de huidige lijst met audiobestanden (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>Play selected audio file</source>
        <translation>Geselecteerd audiobestand afspelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Show &amp;Flat List</source>
        <translation>Platte &amp;lijst</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found</source>
        <translation>De map ‘%1’ is niet gevonden</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Bestand niet gevonden:</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection.</source>
        <translation>Album ‘%1’ is aan de verzameling toegevoegd.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was made from this folder a moment ago. Make another album of it?</source>
        <translation>Het album ‘%1’ is zojuist van deze map gemaakt. Nog een album ervan maken?</translation>
    </message>
    <message>
        <source>Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer</source>
        <translation>Audiomappen (MP3, FLAC, Ogg, Opus, M4A...) - MP3-verkenner</translation>
    </message>
    <message>
        <source>These files and folders are left out: their names are not valid UTF-8.
</source>
        <translation>Deze bestanden en mappen worden weggelaten: hun namen zijn geen geldige UTF-8.
</translation>
    </message>
</context>
<context>
    <name>TfmPrefs</name>
    <message>
        <source>CD-ROM drive used for scanning CDs:</source>
        <translation>Cd-romstation voor het scannen van cd&apos;s:</translation>
    </message>
    <message>
        <source>Show &quot;In Collection&quot; Indicator in Tree</source>
        <translation>Markering ‘In verzameling’ in de boom tonen</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Mappen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Cover Picture Files</source>
        <translation>Basismap voor &amp;hoesafbeeldingen</translation>
    </message>
    <message>
        <source>Select a base folder for cover files</source>
        <translation>Kies een basismap voor hoesbestanden</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Lyrics Files</source>
        <translation>Basismap voor &amp;liedteksten</translation>
    </message>
    <message>
        <source>Select a base folder for lyrics files</source>
        <translation>Kies een basismap voor liedteksten</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Audio Files</source>
        <translation>Basismap voor a&amp;udiobestanden</translation>
    </message>
    <message>
        <source>Select a base folder for audio files.</source>
        <translation>Kies een basismap voor audiobestanden.</translation>
    </message>
    <message>
        <source>&amp;Windows Directory (where CdPlayer.ini is kept)</source>
        <translation>&amp;Windows-map (waar CdPlayer.ini staat)</translation>
    </message>
    <message>
        <source>Select the Windows directory</source>
        <translation>Kies de Windows-map</translation>
    </message>
    <message>
        <source>The Wine prefix&apos;s drive_c/windows</source>
        <translation>drive_c/windows van het Wine-prefix</translation>
    </message>
    <message>
        <source>CD &amp;Valet Database Folder</source>
        <translation>Databasemap van CD &amp;Valet</translation>
    </message>
    <message>
        <source>Select the folder of the CD Valet database</source>
        <translation>Kies de map van de CD Valet-database</translation>
    </message>
    <message>
        <source>The folder CD Valet&apos;s registry entry names</source>
        <translation>De map uit de registervermelding van CD Valet</translation>
    </message>
    <message>
        <source>%1 (virtual drive in %2)</source>
        <translation>%1 (virtuele station in %2)</translation>
    </message>
    <message>
        <source>Select the file of a virtual drive</source>
        <translation>Kies het bestand van een virtueel station</translation>
    </message>
    <message>
        <source>Virtual drives (*.txt *.toc);;All files (*)</source>
        <translation>Virtuele stations (*.txt *.toc);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Virtual drive...</source>
        <translation>Virtueel station...</translation>
    </message>
</context>
<context>
    <name>TfmPrefsBase</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message>
        <source>Ask for confirmation ...</source>
        <translation>Om bevestiging vragen ...</translation>
    </message>
    <message>
        <source>when removing items.</source>
        <translation>bij het verwijderen van items.</translation>
    </message>
    <message>
        <source>when cancelling in data entry screens.</source>
        <translation>bij het annuleren in invoervensters.</translation>
    </message>
    <message>
        <source>Show &amp;Sort Names for Lookup Items</source>
        <translation>&amp;Sorteernamen van keuzelijstitems tonen</translation>
    </message>
    <message>
        <source>&amp;Auto Increment Index</source>
        <translation>Index automatisch &amp;ophogen</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Taal (vanaf de volgende start):</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>&amp;Backups</source>
        <translation>&amp;Reservekopieën</translation>
    </message>
    <message>
        <source>&amp;Keep a backup copy of the collection file before each save</source>
        <translation>Voor elke opslag een reservekopie van het verzamelingsbestand &amp;bewaren</translation>
    </message>
    <message>
        <source>Backup f&amp;older (empty for the program&apos;s own):</source>
        <translation>Map voor reserve&amp;kopieën (leeg voor die van het programma):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Select a folder for backup copies</source>
        <translation>Kies een map voor reservekopieën</translation>
    </message>
    <message>
        <source>&amp;Saves kept, newest first:</source>
        <translation>Bewaarde opslag&amp;versies, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Then one copy a &amp;day, for days:</source>
        <translation>Daarna één kopie per &amp;dag, gedurende dagen:</translation>
    </message>
    <message>
        <source>Then one copy a &amp;month, for months:</source>
        <translation>Daarna één kopie per maa&amp;nd, gedurende maanden:</translation>
    </message>
    <message>
        <source>At most %1 copies of each collection are kept.</source>
        <translation>Van elke verzameling worden hoogstens %1 kopieën bewaard.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Preview of report &quot;%1&quot;</source>
        <translation>Voorbeeld van rapport ‘%1’</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Hele pagina</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Paginabreedte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TfmPrintAlbums</name>
    <message>
        <source>Field Name</source>
        <translation>Veldnaam</translation>
    </message>
    <message>
        <source>Field Value</source>
        <translation>Veldwaarde</translation>
    </message>
    <message>
        <source>Print Albums</source>
        <translation>Albums afdrukken</translation>
    </message>
    <message>
        <source>Show Album Name Header</source>
        <translation>Albumnaam als kop tonen</translation>
    </message>
    <message>
        <source>Show Cover And Comments</source>
        <translation>Hoes en opmerkingen tonen</translation>
    </message>
    <message>
        <source>Start Each Album On New Page</source>
        <translation>Elk album op een nieuwe pagina</translation>
    </message>
    <message>
        <source>Album Fields...</source>
        <translation>Albumvelden...</translation>
    </message>
    <message>
        <source>Track Fields...</source>
        <translation>Nummervelden...</translation>
    </message>
    <message>
        <source>Album Field Layout</source>
        <translation>Indeling van albumvelden</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Onder elkaar</translation>
    </message>
    <message>
        <source>Tabular</source>
        <translation>Als tabel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Voorbeeld...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>Album Fields</source>
        <translation>Albumvelden</translation>
    </message>
    <message>
        <source>Track Fields</source>
        <translation>Nummervelden</translation>
    </message>
    <message>
        <source>&amp;Album Fields...</source>
        <translation>&amp;Albumvelden...</translation>
    </message>
    <message>
        <source>&amp;Track Fields...</source>
        <translation>N&amp;ummervelden...</translation>
    </message>
    <message>
        <source>for Album Report</source>
        <translation>voor albumrapport</translation>
    </message>
</context>
<context>
    <name>TfmPrintListBase</name>
    <message>
        <source>Print List</source>
        <translation>Lijst afdrukken</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>Rapport&amp;titel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Staand</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>Li&amp;ggend</translation>
    </message>
    <message>
        <source>Row S&amp;hading</source>
        <translation>Rij&amp;arcering</translation>
    </message>
    <message>
        <source>Hide Repeating Sort Val&amp;ues</source>
        <translation>Herhaalde sorteer&amp;waarden verbergen</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>Kolom&amp;breedte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Voorbeeld...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>&amp;Kolommen...</translation>
    </message>
    <message>
        <source>&amp;Sort Order...</source>
        <translation>Sort&amp;eervolgorde...</translation>
    </message>
    <message>
        <source>&amp;Fit Columns to Text</source>
        <translation>Kolommen aan tekst aan&amp;passen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Right click Report Title or List to change fonts</source>
        <translation>Klik met rechts op de rapporttitel of de lijst om lettertypen te wijzigen</translation>
    </message>
    <message>
        <source>&amp;List Font...</source>
        <translation>Lettertype van &amp;lijst...</translation>
    </message>
    <message>
        <source>&amp;Title Font...</source>
        <translation>Lettertype van &amp;titel...</translation>
    </message>
    <message>
        <source>for List Report</source>
        <translation>voor lijstrapport</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfmReleaseSearch</name>
    <message>
        <source>Add Album from the Web</source>
        <translation>Album van het web toevoegen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Catalogusnummer</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>Artiest en titel</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>Zoeken &amp;op:</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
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
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Hoes</translation>
    </message>
    <message>
        <source>The cover picture of the selected release</source>
        <translation>De hoes van de gekozen uitgave</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Toe&amp;voegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>digits, or scan the barcode</source>
        <translation>cijfers, of scan de streepjescode</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>artiest</translation>
    </message>
    <message>
        <source>catalogue number</source>
        <translation>catalogusnummer</translation>
    </message>
    <message>
        <source>No release found.</source>
        <translation>Geen uitgave gevonden.</translation>
    </message>
    <message>
        <source>Found one release.</source>
        <translation>Eén uitgave gevonden.</translation>
    </message>
    <message>
        <source>Found %1 releases.</source>
        <translation>%1 uitgaven gevonden.</translation>
    </message>
</context>
<context>
    <name>TfmSelectFieldsBase</name>
    <message>
        <source>Available Fields:</source>
        <translation>Beschikbare velden:</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>Beschikbare velden</translation>
    </message>
    <message>
        <source>Selected Fields:</source>
        <translation>Geselecteerde velden:</translation>
    </message>
    <message>
        <source>Selected Fields</source>
        <translation>Geselecteerde velden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Omh&amp;oog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Omlaa&amp;g</translation>
    </message>
    <message>
        <source>Drag and drop to add fields, remove fields or change the field order</source>
        <translation>Sleep om velden toe te voegen, te verwijderen of de volgorde te wijzigen</translation>
    </message>
</context>
<context>
    <name>TfmShowHint</name>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Tip: Adding a new value is also possible by typing it directly into the field. It will be added automatically to  the lookup list.</source>
        <translation>Tip: u kunt een nieuwe waarde ook direct in het veld typen. Deze wordt dan automatisch aan de keuzelijst toegevoegd.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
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
        <translation>Uw muziek, gecatalogiseerd</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Loading the collection...</source>
        <translation>Verzameling laden...</translation>
    </message>
</context>
<context>
    <name>TfmStats</name>
    <message>
        <source>&amp;Album View</source>
        <translation>Album&amp;weergave</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Albumweergave</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>&amp;Nummerweergave</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Nummerweergave</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
</context>
<context>
    <name>TfmStatsBase</name>
    <message>
        <source>Save as Image</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Keuzelijst kiezen</translation>
    </message>
    <message>
        <source>Order by Count</source>
        <translation>Op aantal</translation>
    </message>
    <message>
        <source>Order by Name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Opslaan als &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation>Opslaan als afbeeld&amp;ing...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Chart Page</source>
        <translation>Grafiekpagina</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Keuzelijst: %1</translation>
    </message>
    <message>
        <source>No item has a value of &quot;%1&quot;.</source>
        <translation>Geen enkel item heeft een waarde voor ‘%1’.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Nr Items in database: %1</source>
        <translation>Items in de database: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the chart as a PDF file instead?</source>
        <translation>Er is geen printer geïnstalleerd. De grafiek in plaats daarvan als PDF-bestand opslaan?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Het bestand ‘%1’ bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;SVG Images (*.svg)</source>
        <translation>PNG-afbeeldingen (*.png);;SVG-afbeeldingen (*.svg)</translation>
    </message>
</context>
<context>
    <name>TfmTrack</name>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;Wave Files (*.wav);;All Files (*)</source>
        <translation>MP3-bestanden (*.mp3);;Real Audio-bestanden (*.ra *.rmx);;Liquid Audio-bestanden (*.lqt);;a2b-muziekbestanden (*.mes);;Wave-bestanden (*.wav);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vo&amp;rige</translation>
    </message>
    <message>
        <source>Clear Disc IDs</source>
        <translation>Schijf-ID&apos;s wissen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Personal / User Defined</source>
        <translation>Persoonlijk / Gebruikersvelden</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Tweede genre</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Opmerkingen</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Songtekst</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Songtekstbestand</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiobestand</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Weet u zeker dat u de wijzigingen aan dit item wilt annuleren?</translation>
    </message>
    <message>
        <source>[Not a text file]</source>
        <translation>[Geen tekstbestand]</translation>
    </message>
    <message>
        <source>[File not found]</source>
        <translation>[Bestand niet gevonden]</translation>
    </message>
    <message>
        <source>Create Lyrics File</source>
        <translation>Songtekstbestand maken</translation>
    </message>
    <message>
        <source>Error creating file &quot;%1&quot;</source>
        <translation>Fout bij het maken van bestand ‘%1’</translation>
    </message>
    <message>
        <source>Open Lyrics File</source>
        <translation>Songtekstbestand openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file</source>
        <translation>‘%1’ is geen tekstbestand</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiobestand openen</translation>
    </message>
    <message>
        <source>File not found:
%1</source>
        <translation>Bestand niet gevonden:
%1</translation>
    </message>
</context>
<context>
    <name>TitleLayout</name>
    <message>
        <source>Artist %1 Title %2</source>
        <translation>Artiest %1 Titel %2</translation>
    </message>
    <message>
        <source>Title %1 Artist %2</source>
        <translation>Titel %1 Artiest %2</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Change Folder Field</source>
        <translation>Mapveld wijzigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+F)</source>
        <translation>Snel zoeken (Ctrl+F)</translation>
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
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Logo</source>
        <translation>&amp;Logo</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>Werkbalk he&amp;rstellen</translation>
    </message>
    <message>
        <source>Reset Default Toolbar</source>
        <translation>Standaardwerkbalk herstellen</translation>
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
        <translation>Schijven toevoegen: %1</translation>
    </message>
    <message>
        <source>Add Header(s): %1</source>
        <translation>Koppen toevoegen: %1</translation>
    </message>
    <message>
        <source>Add Track(s): %1</source>
        <translation>Nummers toevoegen: %1</translation>
    </message>
    <message>
        <source>Add Subtrack(s): %1</source>
        <translation>Subnummers toevoegen: %1</translation>
    </message>
    <message>
        <source>Edit Header %1: %2</source>
        <translation>Kop %1 bewerken: %2</translation>
    </message>
    <message>
        <source>Edit Disc %1: %2</source>
        <translation>Schijf %1 bewerken: %2</translation>
    </message>
    <message>
        <source>Edit Subtrack %1: %2</source>
        <translation>Subnummer %1 bewerken: %2</translation>
    </message>
    <message>
        <source>Edit Track %1: %2</source>
        <translation>Nummer %1 bewerken: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be run as a program and is not opened</source>
        <translation>‘%1’ kan als programma worden uitgevoerd en wordt niet geopend</translation>
    </message>
</context>
<context>
    <name>TrpAlbums</name>
    <message>
        <source>Album Report</source>
        <translation>Albumrapport</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>&amp;Icons/Thumbnails</source>
        <translation>P&amp;ictogrammen/miniaturen</translation>
    </message>
    <message>
        <source>Icons/Thumbnails</source>
        <translation>Pictogrammen/miniaturen</translation>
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
        <translation>Kolo&amp;mmen...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Sort Order...</source>
        <translation>Sorteervolgorde...</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Sorteervolgorde</translation>
    </message>
    <message>
        <source>Show Empty Folders</source>
        <translation>Lege mappen tonen</translation>
    </message>
    <message>
        <source>&amp;Browse Current List...</source>
        <translation>&amp;Huidige lijst doorbladeren...</translation>
    </message>
    <message>
        <source>&amp;Album View</source>
        <translation>&amp;Albumweergave</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Albumweergave</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>&amp;Nummerweergave</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Nummerweergave</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>Ma&amp;ppen</translation>
    </message>
    <message>
        <source>T&amp;oolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Geen mappen</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Mappen: %1</translation>
    </message>
</context>
</TS>
