<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlbumEditing</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>« %1 » n&apos;est pas un montant valide</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 is wrong (it should be %3). The barcode is kept as typed; please check it against the sleeve.</source>
        <translation>Le chiffre de contrôle du code-barres %1 %2 est erroné (il devrait être %3). Le code-barres est conservé tel quel ; veuillez le vérifier sur la pochette.</translation>
    </message>
    <message>
        <source>The barcode %1 is already in the collection: %2</source>
        <translation>Le code-barres %1 figure déjà dans la collection : %2</translation>
    </message>
    <message>
        <source>Edit Album</source>
        <translation>Modifier l&apos;album</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Ajouter un album</translation>
    </message>
    <message>
        <source>Edit Album: %1</source>
        <translation>Modifier l&apos;album : %1</translation>
    </message>
    <message>
        <source>Add Album: %1</source>
        <translation>Ajouter un album : %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read</source>
        <translation>Le fichier « %1 » ne peut pas être lu</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Ce n&apos;est pas une collection valide</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a collection that can be read: %2</source>
        <translation>La sauvegarde « %1 » n&apos;est pas une collection lisible : %2</translation>
    </message>
</context>
<context>
    <name>BarcodeStack</name>
    <message>
        <source>In your collection: %1</source>
        <translation>Dans votre collection : %1</translation>
    </message>
    <message>
        <source>On your wanted list: %1</source>
        <translation>Dans votre liste de recherches : %1</translation>
    </message>
    <message>
        <source>Not in your collection.</source>
        <translation>Absent de votre collection.</translation>
    </message>
    <message>
        <source>The check digit of this %1 is wrong (it should be %2).</source>
        <translation>Le chiffre de contrôle de ce %1 est faux (il devrait être %2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 KiB; a list of barcodes is much smaller.</source>
        <translation>Le fichier « %1 » dépasse %2 Kio ; une liste de codes-barres est bien plus petite.</translation>
    </message>
    <message>
        <source>Not looked up</source>
        <translation>Non recherché</translation>
    </message>
    <message>
        <source>Not a barcode</source>
        <translation>Pas un code-barres</translation>
    </message>
    <message>
        <source>%1 releases</source>
        <translation>%1 éditions</translation>
    </message>
    <message>
        <source>No release found</source>
        <translation>Aucune édition trouvée</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Trouvé : %1</translation>
    </message>
    <message>
        <source>Looking up %1 of %2: %3</source>
        <translation>Recherche %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Lecture %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Cancelled; no album was added.</source>
        <translation>Annulé ; aucun album n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The release of %1 could not be read: %2</source>
        <translation>Impossible de lire l&apos;édition de %1 : %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trouvés</translation>
    </message>
    <message>
        <source>%1 with several releases</source>
        <translation>%1 avec plusieurs éditions</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvables</translation>
    </message>
    <message>
        <source>%1 in your collection</source>
        <translation>%1 dans votre collection</translation>
    </message>
    <message>
        <source>%1 not a barcode</source>
        <translation>%1 non valides comme code-barres</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 not looked up</source>
        <translation>%1 non recherchés</translation>
    </message>
    <message>
        <source>1 barcode</source>
        <translation>1 code-barres</translation>
    </message>
    <message>
        <source>%1 barcodes</source>
        <translation>%1 codes-barres</translation>
    </message>
    <message>
        <source>(%1 more left out: at most %2 at once)</source>
        <translation>(%1 de plus ignorés : %2 au maximum à la fois)</translation>
    </message>
</context>
<context>
    <name>CDDBMenu</name>
    <message>
        <source>&amp;Add Album by Scanning and Querying...</source>
        <translation>&amp;Ajouter un album par analyse et requête...</translation>
    </message>
    <message>
        <source>Add New Album By Scanning and Querying the CDDB</source>
        <translation>Ajouter un nouvel album par analyse et requête dans la CDDB</translation>
    </message>
    <message>
        <source>&amp;Batch Scanning and Querying...</source>
        <translation>Analyse et requête par &amp;lots...</translation>
    </message>
    <message>
        <source>Batch Scanning and Querying</source>
        <translation>Analyse et requête par lots</translation>
    </message>
    <message>
        <source>&amp;Submit Current Album...</source>
        <translation>&amp;Soumettre l&apos;album actuel...</translation>
    </message>
    <message>
        <source>Submit Current Album to CDDB</source>
        <translation>Soumettre l&apos;album actuel à la CDDB</translation>
    </message>
    <message>
        <source>Start CD &amp;Player</source>
        <translation>Lancer le lecteur &amp;CD</translation>
    </message>
    <message>
        <source>Start CD Player</source>
        <translation>Lancer le lecteur CD</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>CDDB Settings</source>
        <translation>Paramètres CDDB</translation>
    </message>
    <message>
        <source>CDDB Server Status...</source>
        <translation>État du serveur CDDB...</translation>
    </message>
    <message>
        <source>Show Cddb Server Status</source>
        <translation>Afficher l&apos;état du serveur CDDB</translation>
    </message>
    <message>
        <source>CDDB The #1 CD Info Source...</source>
        <translation>CDDB, la source n° 1 d&apos;infos CD...</translation>
    </message>
    <message>
        <source>Go to CDDB Website</source>
        <translation>Aller sur le site web de CDDB</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About CDDB Control</source>
        <translation>À propos de CDDB Control</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Rechercher une mise à jour...</translation>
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
        <translation>Importation de %1 album</translation>
    </message>
    <message>
        <source>Import of %1 Albums</source>
        <translation>Importation de %1 albums</translation>
    </message>
    <message>
        <source>Every album imported from Discogs has its track list.</source>
        <translation>Chaque album importé de Discogs a sa liste de pistes.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose it under Folders in the preferences.</source>
        <translation>Music Almanac n&apos;a pas trouvé le dossier Windows qui contient CDPLAYER.INI. Choisissez-le sous Dossiers dans les préférences.</translation>
    </message>
</context>
<context>
    <name>CdPlayer</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>%1 Albums in database. Export these to the CDValet database now?</source>
        <translation>%1 albums dans la base. Les exporter maintenant vers la base CDValet ?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Export these to the CDValet database now?</source>
        <translation>%1 albums dans la liste. Les exporter maintenant vers la base CDValet ?</translation>
    </message>
    <message>
        <source>%1 Albums in database. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 albums dans la base. Voulez-vous les exporter maintenant vers votre fichier CDPLAYER.INI ?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 albums dans la liste. Voulez-vous les exporter maintenant vers votre fichier CDPLAYER.INI ?</translation>
    </message>
    <message>
        <source>Imported %1 CDs</source>
        <translation>%1 CD importés</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already in your Music Almanac database.</source>
        <translation>%1 CD ignorés car ils étaient déjà dans votre base Music Almanac.</translation>
    </message>
    <message>
        <source>Import from MS CD Player</source>
        <translation>Importer depuis MS CD Player</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Import des CD...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;
%2</source>
        <translation>Impossible de lire &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 CD trouvés dans votre fichier CDPLAYER.INI. Voulez-vous les importer maintenant dans votre base Music Almanac ?</translation>
    </message>
    <message>
        <source>Export to MS CD Player</source>
        <translation>Exporter vers MS CD Player</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Export des CD...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDPLAYER.INI</source>
        <translation>%1 CD ajoutés à CDPLAYER.INI</translation>
    </message>
    <message>
        <source>Updated %1 CDs because they were already there</source>
        <translation>%1 CD mis à jour car ils y étaient déjà</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they had no valid MS Disc ID</source>
        <translation>%1 CD ignorés car ils n&apos;avaient pas d&apos;identifiant MS Disc ID valide</translation>
    </message>
</context>
<context>
    <name>CdValet</name>
    <message>
        <source>The CDValet database cannot be locked: Music Almanac may not write to the folder &quot;%1&quot;.</source>
        <translation>La base CDValet ne peut pas être verrouillée : Music Almanac n&apos;a pas le droit d&apos;écrire dans le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Another application is currently using the CDValet database.</source>
        <translation>Une autre application utilise actuellement la base CDValet.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this machine.</source>
        <translation>Music Almanac n&apos;a pas trouvé l&apos;application CDValet sur cette machine.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this system.</source>
        <translation>Music Almanac n&apos;a pas trouvé l&apos;application CDValet sur ce système.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Le fichier &quot;%1&quot; dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>CDValet database is empty</source>
        <translation>La base CDValet est vide</translation>
    </message>
    <message>
        <source>Error reading CDValet database
%1</source>
        <translation>Erreur de lecture de la base CDValet
%1</translation>
    </message>
    <message>
        <source>Import from CDValet</source>
        <translation>Importer depuis CDValet</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Import des CD...</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDValet database. Do you want to import these into your Music Almanac database now?</source>
        <translation>%1 CD trouvés dans votre base CDValet. Voulez-vous les importer maintenant dans votre base Music Almanac ?</translation>
    </message>
    <message>
        <source>Error reading CDValet database</source>
        <translation>Erreur de lecture de la base CDValet</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because their records in the CDValet database are damaged.</source>
        <translation>%1 CD ignorés car leurs enregistrements dans la base CDValet sont endommagés.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>Export to CDValet</source>
        <translation>Exporter vers CDValet</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Export des CD...</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDValet database</source>
        <translation>%1 CD ajoutés à la base CDValet</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already there</source>
        <translation>%1 CD ignorés car ils y étaient déjà</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they did not have the necessary scan info</source>
        <translation>%1 CD ignorés car ils n&apos;avaient pas les informations d&apos;analyse nécessaires</translation>
    </message>
</context>
<context>
    <name>Cddb2Info</name>
    <message>
        <source>The fetched cover picture cannot be read.</source>
        <translation>Impossible de lire la pochette téléchargée.</translation>
    </message>
    <message>
        <source>The covers folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier des pochettes %1.</translation>
    </message>
    <message>
        <source>The covers folder holds too many covers of release %1.</source>
        <translation>Le dossier des pochettes contient trop de pochettes de l&apos;édition %1.</translation>
    </message>
    <message>
        <source>The cover picture could not be written to %1: %2</source>
        <translation>Impossible d&apos;écrire la pochette dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>CddbWindow</name>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Erreur à l&apos;initialisation de CddbControl.dll ; veuillez réinstaller Music Almanac pour corriger ce problème.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Display Title</source>
        <translation>Titre affiché</translation>
    </message>
    <message>
        <source>Sort Title</source>
        <translation>Titre de tri</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>An image is 1 to %1 pixels a side</source>
        <translation>Une image mesure de 1 à %1 pixels de côté</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>CollectorDesk</name>
    <message>
        <source>Name the person the album is lent to</source>
        <translation>Indiquez la personne à qui l&apos;album est prêté</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>Load Error!</source>
        <translation>Erreur de chargement !</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Change Field Names</source>
        <translation>Modifier les noms de champs</translation>
    </message>
</context>
<context>
    <name>Discogs</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>A field is longer than %1 characters</source>
        <translation>Un champ dépasse %1 caractères</translation>
    </message>
    <message>
        <source>A record has more than %1 fields</source>
        <translation>Un enregistrement a plus de %1 champs</translation>
    </message>
    <message>
        <source>The text has more than %1 records</source>
        <translation>Le texte a plus de %1 enregistrements</translation>
    </message>
    <message>
        <source>The text ends inside a quoted field</source>
        <translation>Le texte se termine dans un champ entre guillemets</translation>
    </message>
    <message>
        <source>Imported %1 wanted albums</source>
        <translation>%1 albums recherchés importés</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 albums importés</translation>
    </message>
    <message>
        <source>Skipped %1 albums because they were already in your Music Almanac database.</source>
        <translation>%1 albums ignorés car ils étaient déjà dans votre base Music Almanac.</translation>
    </message>
    <message>
        <source>Skipped %1 albums that your Music Almanac database holds already from elsewhere (same catalogue number and title).</source>
        <translation>%1 albums ignorés que votre base Music Almanac contient déjà d&apos;une autre source (même numéro de catalogue et même titre).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from it.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas de colonne %2 ; les albums n&apos;en reçoivent donc aucune valeur.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from them.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas de colonnes %2 ; les albums n&apos;en reçoivent donc aucune valeur.</translation>
    </message>
    <message>
        <source>Columns it has that the import does not know: %1 (a re-saved export may name a column otherwise; rename it to the name above).</source>
        <translation>Colonnes du fichier que l&apos;import ne connaît pas : %1 (un export réenregistré peut nommer une colonne autrement ; renommez-la comme ci-dessus).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MiB.</source>
        <translation>Le fichier &quot;%1&quot; dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as CSV: %2.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu en CSV : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Discogs collection or wantlist export: it has no Artist and Title columns.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;est pas un export de collection ou de liste d&apos;envies Discogs : il n&apos;a pas de colonnes Artist et Title.</translation>
    </message>
    <message>
        <source>Import the file anyway?</source>
        <translation>Importer quand même le fichier ?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 releases of the file are already in your database (an album with the same catalogue number and title):</source>
        <translation>%1 éditions du fichier sont déjà dans votre base (un album avec le même numéro de catalogue et le même titre) :</translation>
    </message>
    <message>
        <source>Do you still want to add them as new albums?</source>
        <translation>Voulez-vous quand même les ajouter comme nouveaux albums ?</translation>
    </message>
    <message>
        <source>Importing the Discogs wantlist</source>
        <translation>Import de la liste d&apos;envies Discogs</translation>
    </message>
    <message>
        <source>Importing the Discogs collection</source>
        <translation>Import de la collection Discogs</translation>
    </message>
    <message>
        <source>%1 - %2 (album %3)</source>
        <translation>%1 - %2 (album %3)</translation>
    </message>
    <message>
        <source>%1 of the releases imported are on your wanted list as well; you may set those albums&apos; status or delete them:</source>
        <translation>%1 des éditions importées figurent aussi dans votre liste d&apos;albums recherchés ; vous pouvez changer le statut de ces albums ou les supprimer :</translation>
    </message>
    <message>
        <source>Completed %1 albums from MusicBrainz</source>
        <translation>%1 albums complétés depuis MusicBrainz</translation>
    </message>
    <message>
        <source>%1 albums were not found:</source>
        <translation>%1 albums n&apos;ont pas été trouvés :</translation>
    </message>
    <message>
        <source>%1 albums were left as they are because their release is already in your database:</source>
        <translation>%1 albums ont été laissés tels quels car leur édition est déjà dans votre base :</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté : %1</translation>
    </message>
    <message>
        <source>%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is asked once a second, so this takes about %2 seconds.</source>
        <translation>%1 albums n&apos;ont pas encore de liste de pistes. Les compléter maintenant depuis MusicBrainz ? MusicBrainz est interrogé une fois par seconde, cela prendra donc environ %2 secondes.</translation>
    </message>
    <message>
        <source>The release of &quot;%1&quot; is already in your database as album %2 &quot;%3&quot;, do you still want to complete it as a second copy?</source>
        <translation>L&apos;édition de &quot;%1&quot; est déjà dans votre base comme album %2 &quot;%3&quot;. Voulez-vous quand même la compléter comme second exemplaire ?</translation>
    </message>
    <message>
        <source>Completing albums from MusicBrainz</source>
        <translation>Complément des albums depuis MusicBrainz</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
</context>
<context>
    <name>ECdScanner</name>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty.</source>
        <translation>Music Almanac ne peut pas lire le lecteur de CD-ROM. Il est peut-être ouvert ou vide.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program.</source>
        <translation>Music Almanac ne peut pas lire le lecteur de CD-ROM, car un autre programme l&apos;utilise déjà.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive.</source>
        <translation>Music Almanac ne peut pas lire le lecteur de CD-ROM.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive: %1</source>
        <translation>Music Almanac ne peut pas lire le lecteur de CD-ROM : %1</translation>
    </message>
    <message>
        <source>The CD has no tracks.</source>
        <translation>Le CD n&apos;a aucune piste.</translation>
    </message>
    <message>
        <source>The CD&apos;s table of contents is not valid.</source>
        <translation>La table des matières du CD n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>the virtual drive file &quot;%1&quot; does not exist.</source>
        <translation>le fichier de lecteur virtuel « %1 » n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Undo the Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the Change Undone</source>
        <translation>Rétablir la modification annulée</translation>
    </message>
    <message>
        <source>&amp;Add Item...</source>
        <translation>&amp;Ajouter un élément...</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Ajouter un nouvel élément</translation>
    </message>
    <message>
        <source>&amp;Edit Item...</source>
        <translation>&amp;Modifier l&apos;élément...</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Modifier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Duplicate Item...</source>
        <translation>&amp;Dupliquer l&apos;élément...</translation>
    </message>
    <message>
        <source>Duplicate Selected Item</source>
        <translation>Dupliquer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove Item...</source>
        <translation>&amp;Supprimer l&apos;élément...</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Lists...</source>
        <translation>Modifier les &amp;listes de valeurs...</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Modifier les listes de valeurs</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Item...</source>
        <translation>Modifier l&apos;élément de &amp;liste...</translation>
    </message>
    <message>
        <source>Edit Lookup Item</source>
        <translation>Modifier l&apos;élément de liste</translation>
    </message>
    <message>
        <source>&amp;Field Defaults...</source>
        <translation>Valeurs par dé&amp;faut des champs...</translation>
    </message>
    <message>
        <source>Change Default Field Values</source>
        <translation>Modifier les valeurs par défaut des champs</translation>
    </message>
    <message>
        <source>Field &amp;Names...</source>
        <translation>&amp;Noms des champs...</translation>
    </message>
    <message>
        <source>Change Field Names</source>
        <translation>Modifier les noms des champs</translation>
    </message>
    <message>
        <source>Re-Assign &amp;Index fields...</source>
        <translation>Réattribuer les champs d&apos;&amp;index...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all items</source>
        <translation>Réattribuer les champs d&apos;index de tous les éléments</translation>
    </message>
    <message>
        <source>&amp;Add Album...</source>
        <translation>&amp;Ajouter un album...</translation>
    </message>
    <message>
        <source>Add New Album</source>
        <translation>Ajouter un nouvel album</translation>
    </message>
    <message>
        <source>&amp;Edit Album...</source>
        <translation>&amp;Modifier l&apos;album...</translation>
    </message>
    <message>
        <source>Edit Selected Album</source>
        <translation>Modifier l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>&amp;Duplicate Album...</source>
        <translation>&amp;Dupliquer l&apos;album...</translation>
    </message>
    <message>
        <source>Duplicate Selected Album</source>
        <translation>Dupliquer l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove Album...</source>
        <translation>&amp;Supprimer l&apos;album...</translation>
    </message>
    <message>
        <source>Remove Selected Album</source>
        <translation>Supprimer l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Re-Assign Album &amp;Index fields...</source>
        <translation>Réattribuer les champs d&apos;&amp;index des albums...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all Albums</source>
        <translation>Réattribuer les champs d&apos;index de tous les albums</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>&amp;Dupliquer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>FieldEditors</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>« %1 » n&apos;est pas un montant valide</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Ouvrir une collection</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Enregistrer la collection</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save Collection As...</source>
        <translation>Enregistrer la collection sous...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Restaurer depuis une sauve&amp;garde...</translation>
    </message>
    <message>
        <source>Restore the Collection from a Backup Copy</source>
        <translation>Restaurer la collection depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Add Album from the &amp;Web...</source>
        <translation>Ajouter un album depuis le &amp;Web...</translation>
    </message>
    <message>
        <source>Add New Album by Barcode, Catalogue Number or Name from MusicBrainz</source>
        <translation>Ajouter un nouvel album depuis MusicBrainz par code-barres, numéro de catalogue ou nom</translation>
    </message>
    <message>
        <source>Add Albums from a Stack of Bar&amp;codes...</source>
        <translation>Ajouter des albums depuis une pile de &amp;codes-barres...</translation>
    </message>
    <message>
        <source>Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen</source>
        <translation>Rechercher plusieurs codes-barres à la fois dans MusicBrainz et ajouter les albums choisis</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails...</source>
        <translation>Réparer les miniatures des pochettes...</translation>
    </message>
    <message>
        <source>Repair Cover Thumnails</source>
        <translation>Réparer les miniatures des pochettes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Import From</source>
        <translation>I&amp;mporter depuis</translation>
    </message>
    <message>
        <source>&amp;Export To</source>
        <translation>E&amp;xporter vers</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
</context>
<context>
    <name>Gcstar</name>
    <message>
        <source>the collection&apos;s folder cannot be read</source>
        <translation>le dossier de la collection ne peut pas être lu</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 bytes</source>
        <translation>la pochette &quot;%1&quot; dépasse %2 octets</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not beside the collection file</source>
        <translation>la pochette &quot;%1&quot; n&apos;est pas à côté du fichier de la collection</translation>
    </message>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>n&apos;est pas un fichier XML (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a GCstar collection</source>
        <translation>n&apos;est pas une collection GCstar</translation>
    </message>
    <message>
        <source>is a GCstar collection of %1: only music collections (GCmusics) can be imported</source>
        <translation>est une collection GCstar de type %1 : seules les collections musicales (GCmusics) peuvent être importées</translation>
    </message>
    <message>
        <source>Only the first %1 items are read.</source>
        <translation>Seuls les %1 premiers éléments sont lus.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 valeur(s) de plus de %2 caractères ont été tronquées</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 élément(s) au-delà des limites de lecture ont été ignorés</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>ne peut pas être lu (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the items before it are read.</source>
        <translation>Le fichier est endommagé à la %1 (%2) ; les éléments qui précèdent sont lus.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not read</source>
        <translation>la pochette &quot;%1&quot; n&apos;est pas lue</translation>
    </message>
    <message>
        <source>%1 tracks; those after the first %2 are left out</source>
        <translation>%1 pistes ; celles après les %2 premières sont ignorées</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>la durée &quot;%1&quot; de &quot;%2&quot; n&apos;est pas une durée</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>GCstar Collection</source>
        <translation>Collection GCstar</translation>
    </message>
    <message>
        <source>GCstar collections (*.gcs)</source>
        <translation>Collections GCstar (*.gcs)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser could be started to show the help. Open this file in a browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher l&apos;aide. Ouvrez ce fichier dans un navigateur :
%1</translation>
    </message>
    <message>
        <source>About Quirlbeckworks Music Almanac %1</source>
        <translation>À propos de Quirlbeckworks Music Almanac %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A catalogue of your music collection: albums, discs and tracks, with the artists, labels and genres they share.</source>
        <translation>Un catalogue de votre collection musicale : albums, disques et pistes, avec les artistes, labels et genres qu&apos;ils partagent.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Open the manual in your browser</source>
        <translation>Ouvrir le manuel dans votre navigateur</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>&amp;Foire aux questions</translation>
    </message>
    <message>
        <source>Open the FAQ list in your browser</source>
        <translation>Ouvrir la FAQ dans votre navigateur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The source holds no albums.</source>
        <translation>La source ne contient aucun album.</translation>
    </message>
    <message>
        <source>Discogs Collection</source>
        <translation>Collection Discogs</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Rows imported before are skipped when the file is imported.</source>
        <translation>Les lignes déjà importées sont ignorées lors de l&apos;importation.</translation>
    </message>
    <message>
        <source>CDs the collection holds already are skipped when they are imported.</source>
        <translation>Les CD que la collection contient déjà sont ignorés lors de l&apos;importation.</translation>
    </message>
    <message>
        <source>CD Player Catalogue</source>
        <translation>Catalogue du lecteur CD</translation>
    </message>
    <message>
        <source>CD Player Catalogues (*.ini);;All Files (*)</source>
        <translation>Catalogues du lecteur CD (*.ini);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>CD Valet Database</source>
        <translation>Base CD Valet</translation>
    </message>
    <message>
        <source>CD Valet Databases (CDValet.toc);;All Files (*)</source>
        <translation>Bases CD Valet (CDValet.toc);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Other Collection</source>
        <translation>Autre collection</translation>
    </message>
    <message>
        <source>Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)</source>
        <translation>Collections musicales (*.mua);;Fichiers QoR Music 3.x (*.qor);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>album %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; cannot be read: %2</source>
        <translation>impossible de lire la pochette « %1 » : %2</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 MiB</source>
        <translation>la pochette « %1 » dépasse %2 Mio</translation>
    </message>
    <message>
        <source>the cover is no picture that can be read</source>
        <translation>la pochette n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>the covers folder %1 cannot be created</source>
        <translation>impossible de créer le dossier des pochettes %1</translation>
    </message>
    <message>
        <source>the covers folder holds too many covers of album %1</source>
        <translation>le dossier des pochettes contient trop de pochettes de l&apos;album %1</translation>
    </message>
    <message>
        <source>the cover could not be written to %1: %2</source>
        <translation>impossible d&apos;écrire la pochette dans %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no value of field %1 can be imported</source>
        <translation>aucune valeur du champ %1 ne peut être importée</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>la valeur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 n&apos;est pas une date</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 n&apos;est pas un montant</translation>
    </message>
    <message>
        <source>%1 is not a rating from 0 to 100</source>
        <translation>%1 n&apos;est pas une note de 0 à 100</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is not Yes or No</source>
        <translation>%1 n&apos;est ni « Yes » ni « No »</translation>
    </message>
    <message>
        <source>%1 is not AAD, ADD, DAD, DDD or N/A</source>
        <translation>%1 n&apos;est pas AAD, ADD, DAD, DDD ou N/A</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>piste %1 : %2</translation>
    </message>
</context>
<context>
    <name>ImportExportMenu</name>
    <message>
        <source>&amp;Current List...</source>
        <translation>&amp;Liste actuelle...</translation>
    </message>
    <message>
        <source>All &amp;Items...</source>
        <translation>Tous les éléme&amp;nts...</translation>
    </message>
    <message>
        <source>Other &amp;Collection...</source>
        <translation>Autre c&amp;ollection...</translation>
    </message>
    <message>
        <source>Import Other Collection</source>
        <translation>Importer une autre collection</translation>
    </message>
    <message>
        <source>&amp;Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...</source>
        <translation>Dossiers &amp;audio (MP3, FLAC, Ogg, Opus, M4A...)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Créer des albums à partir de dossiers de fichiers audio : MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;CDPLAYER.INI...</source>
        <translation>&amp;CDPLAYER.INI...</translation>
    </message>
    <message>
        <source>&amp;All Albums...</source>
        <translation>Tous les &amp;albums...</translation>
    </message>
    <message>
        <source>CD&amp;Valet...</source>
        <translation>CD&amp;Valet...</translation>
    </message>
    <message>
        <source>&amp;Discogs Collection (CSV)...</source>
        <translation>Collection &amp;Discogs (CSV)...</translation>
    </message>
    <message>
        <source>Import a Discogs Collection Export</source>
        <translation>Importer un export de collection Discogs</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet...</source>
        <translation>&amp;Feuille de calcul...</translation>
    </message>
    <message>
        <source>Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)</source>
        <translation>Importer des albums depuis une feuille de calcul (CSV, TSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>&amp;Tellico Collection...</source>
        <translation>Collection &amp;Tellico...</translation>
    </message>
    <message>
        <source>Import a Tellico Music Collection</source>
        <translation>Importer une collection musicale Tellico</translation>
    </message>
    <message>
        <source>&amp;GCstar Collection...</source>
        <translation>Collection &amp;GCstar...</translation>
    </message>
    <message>
        <source>Import a GCstar Music Collection</source>
        <translation>Importer une collection musicale GCstar</translation>
    </message>
    <message>
        <source>Complete from &amp;MusicBrainz...</source>
        <translation>Compléter depuis &amp;MusicBrainz...</translation>
    </message>
    <message>
        <source>Complete the Albums Imported from Discogs from MusicBrainz</source>
        <translation>Compléter depuis MusicBrainz les albums importés de Discogs</translation>
    </message>
    <message>
        <source>All &amp;Tracks...</source>
        <translation>Toutes les &amp;pistes...</translation>
    </message>
    <message>
        <source>&amp;Pocket Catalogue (Web)...</source>
        <translation>Catalogue de poche (&amp;Web)...</translation>
    </message>
    <message>
        <source>Export the Albums as a Web Page for a Phone</source>
        <translation>Exporter les albums en page web pour téléphone</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>All &amp;Albums...</source>
        <translation>Tous les &amp;albums...</translation>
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
        <translation>Prêté à %1</translation>
    </message>
    <message>
        <source>On loan to %1, due %3</source>
        <translation>Prêté à %1, retour prévu le %3</translation>
    </message>
    <message>
        <source>On loan to %1 since %2</source>
        <translation>Prêté à %1 depuis le %2</translation>
    </message>
    <message>
        <source>On loan to %1 since %2, due %3</source>
        <translation>Prêté à %1 depuis le %2, retour prévu le %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1</source>
        <translation>En retard depuis le %4 : prêté à %1</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1, due %3</source>
        <translation>En retard depuis le %4 : prêté à %1, retour prévu le %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2</source>
        <translation>En retard depuis le %4 : prêté à %1 depuis le %2</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2, due %3</source>
        <translation>En retard depuis le %4 : prêté à %1 depuis le %2, retour prévu le %3</translation>
    </message>
    <message>
        <source>On your wanted list</source>
        <translation>Dans votre liste de recherches</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Commandé</translation>
    </message>
    <message>
        <source>Lend %1</source>
        <translation>Prêter %1</translation>
    </message>
    <message>
        <source>Lend %1 albums: %2</source>
        <translation>Prêter %1 albums : %2</translation>
    </message>
    <message>
        <source>Name the person the albums are lent to.</source>
        <translation>Indiquez la personne à qui les albums sont prêtés.</translation>
    </message>
    <message>
        <source>Give the day the albums are due back.</source>
        <translation>Indiquez la date de retour prévue des albums.</translation>
    </message>
    <message>
        <source>The due date %1 lies before the day of lending %2.</source>
        <translation>La date de retour %1 est antérieure à la date de prêt %2.</translation>
    </message>
    <message>
        <source>Lend %1 Albums</source>
        <translation>Prêter %1 albums</translation>
    </message>
    <message>
        <source>Return %1 Albums</source>
        <translation>Rendre %1 albums</translation>
    </message>
</context>
<context>
    <name>LoansMenu</name>
    <message>
        <source>&amp;Lend...</source>
        <translation>&amp;Prêter...</translation>
    </message>
    <message>
        <source>Lend the Selected Albums</source>
        <translation>Prêter les albums sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Rendre</translation>
    </message>
    <message>
        <source>Take Back the Selected Albums from Loan</source>
        <translation>Reprendre les albums sélectionnés prêtés</translation>
    </message>
    <message>
        <source>&amp;Print Loans List...</source>
        <translation>&amp;Imprimer la liste des prêts...</translation>
    </message>
    <message>
        <source>Print the Albums on Loan, Overdue First</source>
        <translation>Imprimer les albums prêtés, en retard d&apos;abord</translation>
    </message>
    <message>
        <source>Le&amp;nd...</source>
        <translation>Prê&amp;ter...</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Re&amp;ndre</translation>
    </message>
</context>
<context>
    <name>MP3Menu</name>
    <message>
        <source>&amp;MP3 Explorer (Audio Folders)...</source>
        <translation>Explorateur &amp;MP3 (dossiers audio)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Créer des albums à partir de dossiers de fichiers audio : MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;Play Audio File</source>
        <translation>&amp;Lire le fichier audio</translation>
    </message>
    <message>
        <source>Play Audio File Associated with Current Track</source>
        <translation>Lire le fichier audio associé à la piste actuelle</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>&amp;Prêts</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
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
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>The service&apos;s answer is larger than 4 MiB.</source>
        <translation>La réponse du service dépasse 4 Mio.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is nested too deeply.</source>
        <translation>La réponse du service est trop profondément imbriquée.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is no JSON object (%1 at byte %2).</source>
        <translation>La réponse du service n&apos;est pas un objet JSON (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>La réponse du service ne contient aucune liste d&apos;éditions.</translation>
    </message>
</context>
<context>
    <name>MusicBrowser</name>
    <message>
        <source>The first disc of this album has no disc id (no table of contents): there is nothing to look up.</source>
        <translation>Le premier disque de cet album n&apos;a pas d&apos;identifiant (pas de table des matières) : il n&apos;y a rien à rechercher.</translation>
    </message>
    <message>
        <source>Looking up the disc information...</source>
        <translation>Recherche des informations du disque...</translation>
    </message>
    <message>
        <source>The disc database knows no disc with this table of contents.</source>
        <translation>La base de données de disques ne connaît aucun disque avec cette table des matières.</translation>
    </message>
    <message>
        <source>The disc information could not be looked up:
%1</source>
        <translation>Les informations du disque n&apos;ont pas pu être recherchées :
%1</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Current &amp;List...</source>
        <translation>&amp;Liste actuelle...</translation>
    </message>
    <message>
        <source>Print List Report of Current List</source>
        <translation>Imprimer le rapport de liste de la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Entire Collection...</source>
        <translation>&amp;Toute la collection...</translation>
    </message>
    <message>
        <source>Print List Report of Entire Collection...</source>
        <translation>Imprimer le rapport de liste de toute la collection...</translation>
    </message>
    <message>
        <source>List Report of Current &amp;List...</source>
        <translation>Rapport de liste de la &amp;liste actuelle...</translation>
    </message>
    <message>
        <source>List Report of &amp;All Albums...</source>
        <translation>Rapport de liste de tous les &amp;albums...</translation>
    </message>
    <message>
        <source>Album Report of Current &amp;List...</source>
        <translation>Rapport d&apos;albums de la &amp;liste actuelle...</translation>
    </message>
    <message>
        <source>Print Album Report of Current List...</source>
        <translation>Imprimer le rapport d&apos;albums de la liste actuelle...</translation>
    </message>
    <message>
        <source>Album Report of &amp;All Albums...</source>
        <translation>Rapport d&apos;albums de tous les &amp;albums...</translation>
    </message>
    <message>
        <source>Print Album Report of All Albums...</source>
        <translation>Imprimer le rapport d&apos;albums de tous les albums...</translation>
    </message>
    <message>
        <source>Album Report of &amp;Selected Album...</source>
        <translation>Rapport d&apos;albums de l&apos;album &amp;sélectionné...</translation>
    </message>
    <message>
        <source>Print Album Report of Selected Album...</source>
        <translation>Imprimer le rapport d&apos;albums de l&apos;album sélectionné...</translation>
    </message>
    <message>
        <source>Print Album Report of &amp;Selected Album...</source>
        <translation>Imprimer le &amp;rapport d&apos;albums de l&apos;album sélectionné...</translation>
    </message>
    <message>
        <source>Print Current &amp;List...</source>
        <translation>Imprimer la &amp;liste actuelle...</translation>
    </message>
</context>
<context>
    <name>ReleaseSearch</name>
    <message>
        <source>A barcode is 6 to 20 digits.</source>
        <translation>Un code-barres compte de 6 à 20 chiffres.</translation>
    </message>
    <message>
        <source>Type a catalogue number.</source>
        <translation>Saisissez un numéro de catalogue.</translation>
    </message>
    <message>
        <source>Type an artist or a title.</source>
        <translation>Saisissez un artiste ou un titre.</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>La réponse du service ne contient aucune liste d&apos;éditions.</translation>
    </message>
    <message>
        <source>The service&apos;s answer holds no release.</source>
        <translation>La réponse du service ne contient aucune édition.</translation>
    </message>
    <message>
        <source>Disc %1 lists %2 tracks, but MusicBrainz gave none of them; the disc is left empty.</source>
        <translation>Le disque %1 annonce %2 pistes, mais MusicBrainz n&apos;en a fourni aucune ; le disque reste vide.</translation>
    </message>
    <message>
        <source>Accessing MusicBrainz</source>
        <translation>Accès à MusicBrainz</translation>
    </message>
    <message>
        <source>A search is running already.</source>
        <translation>Une recherche est déjà en cours.</translation>
    </message>
    <message>
        <source>The MusicBrainz address &quot;%1&quot; or the Cover Art Archive address &quot;%2&quot; is not usable.</source>
        <translation>L&apos;adresse MusicBrainz « %1 » ou l&apos;adresse Cover Art Archive « %2 » est inutilisable.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Reading the release...</source>
        <translation>Lecture de l&apos;édition...</translation>
    </message>
    <message>
        <source>Fetching the cover...</source>
        <translation>Récupération de la pochette...</translation>
    </message>
    <message>
        <source>This release is already in your database, do you still want to add it as a new Album?</source>
        <translation>Cette édition est déjà dans votre base de données. Voulez-vous quand même l&apos;ajouter comme nouvel album ?</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>This report has been created with %1 %2, %3</source>
        <translation>Ce rapport a été créé avec %1 %2, %3</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire « %1 ».</translation>
    </message>
</context>
<context>
    <name>SearchMenu</name>
    <message>
        <source>Set &amp;Filter...</source>
        <translation>Définir le &amp;filtre...</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Définir le filtre</translation>
    </message>
    <message>
        <source>Filter &amp;On/Off</source>
        <translation>Filtre &amp;activé/désactivé</translation>
    </message>
    <message>
        <source>Filter On/Off</source>
        <translation>Activer/désactiver le filtre</translation>
    </message>
    <message>
        <source>Find &amp;CD By Scanning...</source>
        <translation>Trouver un &amp;CD par analyse...</translation>
    </message>
    <message>
        <source>Find a CD by scanning by placing it in your CD-ROM drive</source>
        <translation>Trouver un CD en le plaçant dans votre lecteur de CD-ROM pour l&apos;analyser</translation>
    </message>
    <message>
        <source>On &amp;Loan</source>
        <translation>&amp;Prêtés</translation>
    </message>
    <message>
        <source>Show the Albums on Loan</source>
        <translation>Afficher les albums prêtés</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>En &amp;retard</translation>
    </message>
    <message>
        <source>Show the Albums past Their Due Date</source>
        <translation>Afficher les albums en retard</translation>
    </message>
    <message>
        <source>&amp;Wanted</source>
        <translation>Rec&amp;herchés</translation>
    </message>
    <message>
        <source>Show the Wanted Albums</source>
        <translation>Afficher les albums recherchés</translation>
    </message>
    <message>
        <source>&amp;Ready Filters</source>
        <translation>Filtres pré&amp;définis</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Number of items per %1</source>
        <translation>Nombre d&apos;éléments par %1</translation>
    </message>
    <message>
        <source># Albums</source>
        <translation>Nombre d&apos;albums</translation>
    </message>
    <message>
        <source># Discs</source>
        <translation>Nombre de disques</translation>
    </message>
    <message>
        <source># Tracks</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>Avg # Tracks per Album</source>
        <translation>Moy. de pistes par album</translation>
    </message>
    <message>
        <source>Avg # Tracks per Disc</source>
        <translation>Moy. de pistes par disque</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>%1 hours, %2 minutes, %3 seconds</source>
        <translation>%1 heures, %2 minutes, %3 secondes</translation>
    </message>
    <message>
        <source>Avg Album Length</source>
        <translation>Durée moy. d&apos;un album</translation>
    </message>
    <message>
        <source>Avg Disc Length</source>
        <translation>Durée moy. d&apos;un disque</translation>
    </message>
    <message>
        <source>Avg Track Length</source>
        <translation>Durée moy. d&apos;une piste</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Prix total</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>Total: %1 Tracks</source>
        <translation>Total : %1 pistes</translation>
    </message>
    <message>
        <source>Total: %1 Albums</source>
        <translation>Total : %1 albums</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>TBackupKeeper</name>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>le dossier « %1 » ne peut pas être créé</translation>
    </message>
    <message>
        <source>there is not enough free space in &quot;%1&quot;</source>
        <translation>il n&apos;y a pas assez d&apos;espace libre dans « %1 »</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>une erreur inattendue</translation>
    </message>
    <message>
        <source>No backup copy of &quot;%1&quot; could be kept in &quot;%2&quot;: %3.

The collection itself is saved. Backups start again as soon as the folder can be written; this is not reported again until then.</source>
        <translation>Aucune sauvegarde de « %1 » n&apos;a pu être conservée dans « %2 » : %3.

La collection elle-même est enregistrée. Les sauvegardes reprendront dès que le dossier sera accessible en écriture ; ce message ne s&apos;affichera plus d&apos;ici là.</translation>
    </message>
    <message>
        <source>The backup and the collection are the same file</source>
        <translation>La sauvegarde et la collection sont le même fichier</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read</source>
        <translation>La sauvegarde « %1 » ne peut pas être lue</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; as it is now could not be kept as a backup (%2); nothing was restored</source>
        <translation>La collection « %1 » dans son état actuel n&apos;a pas pu être sauvegardée (%2) ; rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TBarChart</name>
    <message>
        <source>No values to show</source>
        <translation>Aucune valeur à afficher</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The chart cannot be printed on this device</source>
        <translation>Le graphique ne peut pas être imprimé sur ce périphérique</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TBrowseList</name>
    <message>
        <source>Item %1 of %2</source>
        <translation>Élément %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TCDDB2</name>
    <message>
        <source>A comma was found in the Name of the Disc Artist. The CDDB requires
that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Une virgule a été trouvée dans le nom de l&apos;artiste du disque. CDDB exige
que les noms d&apos;artistes soient envoyés exactement comme ils figurent sur la pochette du CD.
</translation>
    </message>
    <message>
        <source>A comma was found in the Display Name of one of the Track Artists. The CDDB
requires that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Une virgule a été trouvée dans le nom affiché de l&apos;un des artistes de piste. CDDB
exige que les noms d&apos;artistes soient envoyés exactement comme ils figurent sur la pochette du CD.
</translation>
    </message>
    <message>
        <source>Do not submit names in inverted form, such as &quot;Hollow, Mara&quot; or &quot;Lanterns, The&quot;.
Only continue if you are sure all artist names are in the correct format.
If not, please use the Edit Lookup List screen (Edit menu) to correct it.
Continue?</source>
        <translation>N&apos;envoyez pas de noms inversés, comme « Hollow, Mara » ou « Lanterns, The ».
Ne continuez que si vous êtes sûr que tous les noms d&apos;artistes ont le bon format.
Sinon, corrigez-les dans l&apos;écran de modification des listes de valeurs (menu Édition).
Continuer ?</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Query cancelled.</source>
        <translation>Requête annulée.</translation>
    </message>
    <message>
        <source>You have not registered for the CDDB service yet, please use the CDDB Settings screen to register</source>
        <translation>Vous n&apos;êtes pas encore inscrit au service CDDB ; veuillez vous inscrire dans les paramètres CDDB</translation>
    </message>
    <message>
        <source>OLE Exception, error reported by CDDB :</source>
        <translation>Exception OLE, erreur signalée par CDDB :</translation>
    </message>
    <message>
        <source>Command Result Error, error reported by CDDB:</source>
        <translation>Erreur de résultat de commande, erreur signalée par CDDB :</translation>
    </message>
    <message>
        <source>CDDB Control not installed correctly</source>
        <translation>Contrôle CDDB mal installé</translation>
    </message>
    <message>
        <source>CDDB Control not initialized yet.</source>
        <translation>Contrôle CDDB pas encore initialisé.</translation>
    </message>
    <message>
        <source>Connecting to the server ...</source>
        <translation>Connexion au serveur ...</translation>
    </message>
    <message>
        <source>Sending data ...</source>
        <translation>Envoi des données ...</translation>
    </message>
    <message>
        <source>Receiving data ...</source>
        <translation>Réception des données ...</translation>
    </message>
    <message>
        <source>Command cancelled.</source>
        <translation>Commande annulée.</translation>
    </message>
    <message>
        <source>Waiting for data ...</source>
        <translation>En attente des données ...</translation>
    </message>
    <message>
        <source>Command completed.</source>
        <translation>Commande terminée.</translation>
    </message>
    <message>
        <source>Looking up disc...</source>
        <translation>Recherche du disque...</translation>
    </message>
    <message>
        <source>Looking up disc %1 of %2 ...</source>
        <translation>Recherche du disque %1 sur %2 ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 (%3 - %4) ...</source>
        <translation>Récupération de la correspondance %1 sur %2 (%3 - %4) ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...</source>
        <translation>Récupération de la correspondance %1 sur %2 pour le disque %3 sur %4 (%5 - %6) ...</translation>
    </message>
    <message>
        <source>Accessing %1 for CD information</source>
        <translation>Accès à %1 pour les informations du CD</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to the lookup</source>
        <translation>Réponse inattendue %1 à la recherche</translation>
    </message>
    <message>
        <source>the disc database offered %1 matches, of which the first %2 are kept</source>
        <translation>la base de données de disques a proposé %1 correspondances, dont les %2 premières sont conservées</translation>
    </message>
    <message>
        <source>CD not found in %1</source>
        <translation>CD introuvable dans %1</translation>
    </message>
    <message>
        <source>Found one exact match in MusicBrainz</source>
        <translation>Une correspondance exacte trouvée dans MusicBrainz</translation>
    </message>
    <message>
        <source>Found one exact match</source>
        <translation>Une correspondance exacte trouvée</translation>
    </message>
    <message>
        <source>Found 1 match in MusicBrainz</source>
        <translation>1 correspondance trouvée dans MusicBrainz</translation>
    </message>
    <message>
        <source>Found 1 match</source>
        <translation>1 correspondance trouvée</translation>
    </message>
    <message>
        <source>Found %1 matches in MusicBrainz</source>
        <translation>%1 correspondances trouvées dans MusicBrainz</translation>
    </message>
    <message>
        <source>Found %1 matches</source>
        <translation>%1 correspondances trouvées</translation>
    </message>
    <message>
        <source>Submitting CD information to CDDB</source>
        <translation>Envoi des informations du CD à CDDB</translation>
    </message>
    <message>
        <source>Sending disc info ...</source>
        <translation>Envoi des informations du disque ...</translation>
    </message>
    <message>
        <source>Retrieving Genre List from CDDB</source>
        <translation>Récupération de la liste des genres depuis CDDB</translation>
    </message>
    <message>
        <source>Retrieving Genre List...</source>
        <translation>Récupération de la liste des genres...</translation>
    </message>
    <message>
        <source>Disc Title cannot be empty</source>
        <translation>Le titre du disque ne peut pas être vide</translation>
    </message>
    <message>
        <source>Disc Artist cannot be empty</source>
        <translation>L&apos;artiste du disque ne peut pas être vide</translation>
    </message>
    <message>
        <source>Name of Disc Artist not in correct format</source>
        <translation>Le nom de l&apos;artiste du disque n&apos;a pas le bon format</translation>
    </message>
    <message>
        <source>Track count does not match CD.</source>
        <translation>Le nombre de pistes ne correspond pas au CD.</translation>
    </message>
    <message>
        <source>Track list does not match CD.</source>
        <translation>La liste des pistes ne correspond pas au CD.</translation>
    </message>
    <message>
        <source>Display Name of Track Artist not in correct format</source>
        <translation>Le nom affiché de l&apos;artiste de la piste n&apos;a pas le bon format</translation>
    </message>
    <message>
        <source>No track titles.</source>
        <translation>Aucun titre de piste.</translation>
    </message>
    <message>
        <source>Submit this disc to CDDB?</source>
        <translation>Envoyer ce disque à CDDB ?</translation>
    </message>
    <message>
        <source>Category: %1, disc id %2, revision %3</source>
        <translation>Catégorie : %1, identifiant de disque %2, révision %3</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Année : %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre : %1</translation>
    </message>
    <message>
        <source>Label: %1, catalogue number %2</source>
        <translation>Label : %1, numéro de catalogue %2</translation>
    </message>
    <message>
        <source>MusicBrainz release %1, disc id %2</source>
        <translation>Édition MusicBrainz %1, identifiant de disque %2</translation>
    </message>
</context>
<context>
    <name>TCdScanner</name>
    <message>
        <source>No CD-ROM drive found.</source>
        <translation>Aucun lecteur de CD-ROM trouvé.</translation>
    </message>
    <message>
        <source>Without one, a virtual drive can stand in: a text file holding the track starts and the lead-out in frames (&quot;150 17912 34077 241322&quot;), chosen under Preferences, &quot;Virtual drive...&quot;.</source>
        <translation>À défaut, un lecteur virtuel peut le remplacer : un fichier texte contenant les débuts de pistes et la fin (lead-out) en trames (« 150 17912 34077 241322 »), choisi dans Préférences, « Virtual drive... ».</translation>
    </message>
</context>
<context>
    <name>TConditionLookupList</name>
    <message>
        <source>Mint (M)</source>
        <translation>Neuf (M)</translation>
    </message>
    <message>
        <source>Near Mint (NM or M-)</source>
        <translation>Quasi neuf (NM ou M-)</translation>
    </message>
    <message>
        <source>Very Good Plus (VG+)</source>
        <translation>Très bon plus (VG+)</translation>
    </message>
    <message>
        <source>Very Good (VG)</source>
        <translation>Très bon (VG)</translation>
    </message>
    <message>
        <source>Good Plus (G+)</source>
        <translation>Bon plus (G+)</translation>
    </message>
    <message>
        <source>Good (G)</source>
        <translation>Bon (G)</translation>
    </message>
    <message>
        <source>Fair (F)</source>
        <translation>Passable (F)</translation>
    </message>
    <message>
        <source>Poor (P)</source>
        <translation>Mauvais (P)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Pochette générique</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>Sans pochette</translation>
    </message>
</context>
<context>
    <name>TCryptWriter</name>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>Text too long to be stored</source>
        <translation>Texte trop long pour être enregistré</translation>
    </message>
</context>
<context>
    <name>TDataField</name>
    <message>
        <source>MS ID</source>
        <translation>ID MS</translation>
    </message>
    <message>
        <source>CDDB ID</source>
        <translation>ID CDDB</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title Sort</source>
        <translation>Titre (tri)</translation>
    </message>
    <message>
        <source>Title The</source>
        <translation>Titre (article)</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solistes</translation>
    </message>
    <message>
        <source>LabelNumber</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Artist/Composer</source>
        <translation>Artiste/compositeur</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Chef d&apos;orchestre</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orchestre</translation>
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
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Nr. Discs</source>
        <translation>Nb disques</translation>
    </message>
    <message>
        <source>Nr. Tracks</source>
        <translation>Nb pistes</translation>
    </message>
    <message>
        <source>CDDB Revision</source>
        <translation>Révision CDDB</translation>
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
        <translation>Dans la collection</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Rare</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Fichier de paroles</translation>
    </message>
    <message>
        <source>Cover File</source>
        <translation>Fichier de pochette</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Tournée</translation>
    </message>
    <message>
        <source>A/D</source>
        <translation>A/N</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Ingénieur du son</translation>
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
        <translation>Date d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Magasin</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>PurchaseDate</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Liste album 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Liste album 2</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Texte album 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Texte album 2</translation>
    </message>
    <message>
        <source>Track Text1</source>
        <translation>Texte piste 1</translation>
    </message>
    <message>
        <source>Track Lookup1</source>
        <translation>Liste piste 1</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>Nom de l&apos;album</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Titre de l&apos;album</translation>
    </message>
    <message>
        <source>Album Index</source>
        <translation>Index de l&apos;album</translation>
    </message>
    <message>
        <source>Disc Index</source>
        <translation>Index du disque</translation>
    </message>
    <message>
        <source>Album ID</source>
        <translation>ID de l&apos;album</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Prêté à</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Prêté le</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Retour prévu</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>État du support</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>État de la pochette</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Estimé le</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Détails de l&apos;édition</translation>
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
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is cut short.</source>
        <translation>La réponse du serveur est tronquée.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB.</source>
        <translation>La réponse du serveur dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>MusicBrainz knows no release %1.</source>
        <translation>MusicBrainz ne connaît aucune édition %1.</translation>
    </message>
    <message>
        <source>MusicBrainz at %1 offers no status command.</source>
        <translation>MusicBrainz à l&apos;adresse %1 n&apos;offre pas de commande d&apos;état.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up in MusicBrainz, the open music database, with its web service at
%2
and fetches cover pictures from the Cover Art Archive at
%3

The answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, disc ids) is in the public domain (CC0); other data and the cover pictures have their own licences. See %4

MusicBrainz carries artist sort names (split into name parts), labels, catalogue numbers, per-track artists and release dates. It takes no direct submissions: submitting opens its page for attaching a disc id. The control has no online update.</source>
        <translation>Contrôle de base de données de disques de Music Almanac %1

Il recherche les disques dans MusicBrainz, la base de données musicale ouverte, via son service web à l&apos;adresse
%2
et récupère les pochettes depuis le Cover Art Archive à l&apos;adresse
%3

Les réponses viennent de MusicBrainz. Ses données principales (artistes, éditions, pistes, labels, identifiants de disque) sont dans le domaine public (CC0) ; les autres données et les pochettes ont leurs propres licences. Voir %4

MusicBrainz fournit les noms de tri des artistes (découpés en parties), les labels, les numéros de catalogue, les artistes par piste et les dates de sortie. Il n&apos;accepte pas d&apos;envoi direct : l&apos;envoi ouvre sa page pour associer un identifiant de disque. Le contrôle n&apos;a pas de mise à jour en ligne.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up with the CDDB protocol over HTTP at
%2

The protocol carries disc and track titles, artists, year, genre and notes. It does not carry name parts (first name, last name, &quot;The&quot;), sort titles, labels or BPM; those stay empty. The control has no online update.</source>
        <translation>Contrôle de base de données de disques de Music Almanac %1

Il recherche les disques avec le protocole CDDB sur HTTP à l&apos;adresse
%2

Le protocole transporte les titres des disques et des pistes, les artistes, l&apos;année, le genre et les notes. Il ne transporte pas les parties du nom (prénom, nom, « The »), les titres de tri, les labels ni le BPM ; ceux-ci restent vides. Le contrôle n&apos;a pas de mise à jour en ligne.</translation>
    </message>
    <message>
        <source>the disc database returned an empty entry</source>
        <translation>la base de données de disques a renvoyé une entrée vide</translation>
    </message>
</context>
<context>
    <name>TExplorerCommands</name>
    <message>
        <source>QoR Music 3.x files (*.qor)</source>
        <translation>Fichiers QoR Music 3.x (*.qor)</translation>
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
        <translation>éléments</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>élément</translation>
    </message>
    <message>
        <source>This collection has not been saved yet. Do you want to save it now?</source>
        <translation>Cette collection n&apos;a pas encore été enregistrée. Voulez-vous l&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was opened or saved here.

Reload: show the file as it is now; the change just made here is dropped.
Save As: keep both, saving this collection under another name.
Overwrite: replace the other program&apos;s changes with this collection.</source>
        <translation>Le fichier « %1 » a été modifié par un autre programme depuis qu&apos;il a été ouvert ou enregistré ici.

Recharger : afficher le fichier tel qu&apos;il est maintenant ; la modification que vous venez de faire est abandonnée.
Enregistrer sous : garder les deux, en enregistrant cette collection sous un autre nom.
Écraser : remplacer les modifications de l&apos;autre programme par cette collection.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>The selected entry is part of the album &quot;%1&quot;. Are you sure you want to remove the whole album ?</source>
        <translation>L&apos;entrée sélectionnée fait partie de l&apos;album « %1 ». Voulez-vous vraiment supprimer tout l&apos;album ?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Enregistrer la collection</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Ouvrir une collection</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Ann&amp;uler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>The steps that could be undone were those of the collection shown before; they are gone</source>
        <translation>Les étapes qui pouvaient être annulées étaient celles de la collection affichée avant ; elles ont disparu</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Ajouter %1 %2</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>Supprimer %1 %2</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 « %2 »</translation>
    </message>
    <message>
        <source>Add %1 &quot;%2&quot;</source>
        <translation>Ajouter %1 « %2 »</translation>
    </message>
    <message>
        <source>Edit %1 &quot;%2&quot;</source>
        <translation>Modifier %1 « %2 »</translation>
    </message>
    <message>
        <source>Duplicate %1 &quot;%2&quot;</source>
        <translation>Dupliquer %1 « %2 »</translation>
    </message>
    <message>
        <source>Delete %1 &quot;%2&quot;</source>
        <translation>Supprimer %1 « %2 »</translation>
    </message>
    <message>
        <source>Lend %1 &quot;%2&quot;</source>
        <translation>Prêter %1 « %2 »</translation>
    </message>
    <message>
        <source>Return %1 &quot;%2&quot;</source>
        <translation>Rendre %1 « %2 »</translation>
    </message>
    <message>
        <source>The steps to undo could not be read back; they are gone.</source>
        <translation>Les étapes à annuler n&apos;ont pas pu être relues ; elles ont disparu.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source> for Index sequence</source>
        <translation> pour l&apos;ordre d&apos;index</translation>
    </message>
    <message>
        <source>Re-Assign Index</source>
        <translation>Réattribuer l&apos;index</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Importation de %1 %2</translation>
    </message>
    <message>
        <source>for Album Lists</source>
        <translation>pour les listes d&apos;albums</translation>
    </message>
    <message>
        <source>for Disc/Header/Track Lists</source>
        <translation>pour les listes de disques/en-têtes/pistes</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Modifier les listes de valeurs</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>TExplorerDrop</name>
    <message>
        <source>&amp;Add %1 &quot;%2&quot;</source>
        <translation>A&amp;jouter %1 « %2 »</translation>
    </message>
    <message>
        <source>&amp;Replace %1 &quot;%2&quot; by &quot;%3&quot;</source>
        <translation>&amp;Remplacer %1 « %2 » par « %3 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 values of %3, the most it can take. Replace one of them instead.</source>
        <translation>« %1 » a déjà %2 valeurs de %3, le maximum possible. Remplacez plutôt l&apos;une d&apos;elles.</translation>
    </message>
    <message>
        <source>Drag %1 to &quot;%2&quot;</source>
        <translation>Glisser %1 vers « %2 »</translation>
    </message>
    <message>
        <source>Move Disc to %1</source>
        <translation>Déplacer le disque vers %1</translation>
    </message>
</context>
<context>
    <name>TExplorerView</name>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 objet</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1 groupe</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 objets</translation>
    </message>
    <message>
        <source>%1 Groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtre : %1</translation>
    </message>
    <message>
        <source>Filter: [None]</source>
        <translation>Filtre : [Aucun]</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>File %1 already exists, do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Could not create export file: &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier d&apos;export : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write export file: &quot;%1&quot;
%2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;export : &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 Items exported to &quot;%2&quot;</source>
        <translation>%1 éléments exportés vers &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export en cours...</translation>
    </message>
    <message>
        <source>Export to ASCII</source>
        <translation>Exporter en ASCII</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
</context>
<context>
    <name>TFieldNameRows</name>
    <message>
        <source>Fieldname &quot;%1&quot; already exists</source>
        <translation>Le nom de champ « %1 » existe déjà</translation>
    </message>
</context>
<context>
    <name>TFieldSelection</name>
    <message>
        <source>Sort Field Selection</source>
        <translation>Choix des champs de tri</translation>
    </message>
    <message>
        <source>Column Field Selection</source>
        <translation>Choix des champs des colonnes</translation>
    </message>
</context>
<context>
    <name>TFilterFieldRefList</name>
    <message>
        <source>(&quot;%1&quot; in %2)</source>
        <translation>(« %1 » dans %2)</translation>
    </message>
    <message>
        <source>(%1 between %2 and %3)</source>
        <translation>(%1 entre %2 et %3)</translation>
    </message>
    <message>
        <source>(%1 at least %2)</source>
        <translation>(%1 au moins %2)</translation>
    </message>
    <message>
        <source>(%1 at most %2)</source>
        <translation>(%1 au plus %2)</translation>
    </message>
    <message>
        <source>(%1 is any value)</source>
        <translation>(%1 quelconque)</translation>
    </message>
    <message>
        <source>&quot; OR &quot;</source>
        <translation>» OU «</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>Oui ou Non</translation>
    </message>
    <message>
        <source>(%1 is %2)</source>
        <translation>(%1 est %2)</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> ET </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> OU </translation>
    </message>
</context>
<context>
    <name>TGlobalDataFieldList</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
</context>
<context>
    <name>TLookupItemEdit</name>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 figure déjà dans la liste.</translation>
    </message>
</context>
<context>
    <name>TLookupListEditor</name>
    <message>
        <source>Sort Name</source>
        <translation>Nom de tri</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Found and selected %1 unused items. Use &quot;Remove Selected Items (Del)&quot; to remove them from the list.</source>
        <translation>%1 éléments inutilisés trouvés et sélectionnés. Utilisez « Supprimer les éléments sélectionnés (Del) » pour les retirer de la liste.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément « %1 » ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 selected items?</source>
        <translation>Voulez-vous vraiment supprimer les %1 éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used by 
&quot;%2&quot;</source>
        <translation>L&apos;élément
« %1 »
ne peut pas être supprimé car il est encore utilisé par
« %2 »</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used in album
&quot;%2&quot;</source>
        <translation>L&apos;élément
« %1 »
ne peut pas être supprimé car il est encore utilisé dans l&apos;album
« %2 »</translation>
    </message>
</context>
<context>
    <name>TMP3File</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>%1, %2kbps, %3kHz, %4 channels</source>
        <translation>%1, %2 kb/s, %3 kHz, %4 canaux</translation>
    </message>
    <message>
        <source>%1, layer %2, %3kbps, %4kHz, %5</source>
        <translation>%1, couche %2, %3 kb/s, %4 kHz, %5</translation>
    </message>
</context>
<context>
    <name>TMP3Scanner</name>
    <message>
        <source>Counting files... (ESC to cancel)</source>
        <translation>Comptage des fichiers... (ESC pour annuler)</translation>
    </message>
    <message>
        <source>Reading file info... (ESC to cancel)</source>
        <translation>Lecture des informations des fichiers... (ESC pour annuler)</translation>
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
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>D&amp;roite</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>&amp;Millimètres</translation>
    </message>
    <message>
        <source>1/10 &amp;Inches</source>
        <translation>1/10 de po&amp;uce</translation>
    </message>
</context>
<context>
    <name>TMp3ExplorerList</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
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
        <translation>Année</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 fichiers audio</translation>
    </message>
    <message>
        <source>%1 audio files (%2 audio files found in subfolders)</source>
        <translation>%1 fichiers audio (%2 fichiers audio trouvés dans les sous-dossiers)</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerCommands</name>
    <message>
        <source>CD not found in database.</source>
        <translation>CD introuvable dans la base de données.</translation>
    </message>
    <message>
        <source>CD was found in database, but is not in the current list, because of the current grouping or filter.</source>
        <translation>Le CD a été trouvé dans la base de données, mais n&apos;est pas dans la liste actuelle à cause du regroupement ou du filtre actuel.</translation>
    </message>
    <message>
        <source>Finding a CD by Scanning is only possible in Album View.</source>
        <translation>La recherche d&apos;un CD par analyse n&apos;est possible qu&apos;en vue albums.</translation>
    </message>
    <message>
        <source>Do you want Music Almanac to switch to Album View now?</source>
        <translation>Voulez-vous que Music Almanac passe maintenant en vue albums ?</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <source>Artist: %1</source>
        <translation>Artiste : %1</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Année : %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre : %1</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Réparer les miniatures des pochettes</translation>
    </message>
    <message>
        <source>Repairing cover thumbnails...</source>
        <translation>Réparation des miniatures des pochettes...</translation>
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
        <translation>Aucun album pour l&apos;instant. Pour en ajouter :
Fichier &gt; Importer depuis &gt; Dossiers audio : les albums de vos dossiers de musique (MP3, FLAC, Ogg, Opus, M4A...), ou déposez les dossiers ici
Fichier &gt; Ajouter un album depuis le Web : par code-barres, numéro de catalogue ou titre
Fichier &gt; Importer depuis &gt; Collection Discogs : une collection exportée de Discogs
Édition &gt; Ajouter un album : à la main
Fichier &gt; Ouvrir : un fichier de collection</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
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
        <translation>Collections musicales (*.%1)</translation>
    </message>
    <message>
        <source>This is not a valid QoR Music 3.x database</source>
        <translation>Ceci n&apos;est pas une base de données QoR Music 3.x valide</translation>
    </message>
    <message>
        <source>This database was created with QoR Music.
It will be imported into a NEW Music Almanac database now.</source>
        <translation>Cette base de données a été créée avec QoR Music.
Elle va maintenant être importée dans une NOUVELLE base de données Music Almanac.</translation>
    </message>
    <message>
        <source>This is not a valid QoR database</source>
        <translation>Ceci n&apos;est pas une base de données QoR valide</translation>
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
        <translation>%1 po</translation>
    </message>
    <message>
        <source>The margins leave no room on the page: the left and right margins take %1 of the page&apos;s width of %2.</source>
        <translation>Les marges ne laissent aucune place sur la page : les marges gauche et droite occupent %1 de la largeur de page de %2.</translation>
    </message>
    <message>
        <source>The margins leave too little room on the page: the headers and one row need %1, the top and bottom margins leave %2 of the page&apos;s height of %3.</source>
        <translation>Les marges laissent trop peu de place sur la page : les en-têtes et une ligne demandent %1, les marges haute et basse laissent %2 de la hauteur de page de %3.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>Preparing the report...</source>
        <translation>Préparation du rapport...</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No printer found on your system; Please install a printer first.</source>
        <translation>Aucune imprimante n&apos;a été trouvée sur votre système. Veuillez d&apos;abord installer une imprimante.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
</context>
<context>
    <name>TRootItem</name>
    <message>
        <source>This is not a Quirlbeckworks database</source>
        <translation>Ceci n&apos;est pas une base de données Quirlbeckworks</translation>
    </message>
    <message>
        <source>This is not a %1 database, please use Quirlbeckworks %2 to open this database</source>
        <translation>Ceci n&apos;est pas une base de données %1 ; veuillez l&apos;ouvrir avec Quirlbeckworks %2</translation>
    </message>
    <message>
        <source>This collection was written by a newer version of Music Almanac</source>
        <translation>Cette collection a été écrite par une version plus récente de Music Almanac</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Ceci n&apos;est pas une collection valide</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Le fichier « %1 » est introuvable</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TScanDiscList</name>
    <message>
        <source>The batch list &quot;%1&quot; is damaged</source>
        <translation>La liste de lots « %1 » est endommagée</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read (%2)</source>
        <translation>La liste de lots « %1 » n&apos;a pas pu être lue (%2)</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; is larger than a batch list can be</source>
        <translation>La liste de lots « %1 » est plus grande qu&apos;une liste de lots ne peut l&apos;être</translation>
    </message>
    <message>
        <source>%1. It was kept as &quot;%2&quot;, and the batch list starts empty.</source>
        <translation>%1. Elle a été conservée sous « %2 », et la liste de lots repart vide.</translation>
    </message>
    <message>
        <source>%1, and the batch list starts empty; the file is not replaced when the list is saved.</source>
        <translation>%1, et la liste de lots repart vide ; le fichier n&apos;est pas remplacé lors de l&apos;enregistrement de la liste.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read, so it is not replaced.</source>
        <translation>La liste de lots « %1 » n&apos;a pas pu être lue ; elle n&apos;est donc pas remplacée.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d&apos;écrire la liste de lots « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; is read only</source>
        <translation>Le fichier de paramètres « %1 » est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TStatusLookupList</name>
    <message>
        <source>In collection</source>
        <translation>Dans la collection</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Recherché</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Commandé</translation>
    </message>
    <message>
        <source>For sale</source>
        <translation>À vendre</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Cédé</translation>
    </message>
</context>
<context>
    <name>TTableImportPage</name>
    <message>
        <source>One row is one album</source>
        <translation>Une ligne est un album</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>Une ligne est une piste</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>Jour, mois, année (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>Mois, jour, année (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>Année, mois, jour (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 à 10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille :</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>Séparate&amp;ur :</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>&amp;Dates :</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>N&amp;otes :</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>&amp;Colonnes vers :</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Premières lignes</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Colonne %1 (%2)</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barre verticale</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>The &amp;first row names the columns</source>
        <translation>La première li&amp;gne nomme les colonnes</translation>
    </message>
</context>
<context>
    <name>TTrackTreeModel</name>
    <message>
        <source>Are you sure you want to remove this header?</source>
        <translation>Voulez-vous vraiment supprimer cet en-tête ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this disc?</source>
        <translation>Voulez-vous vraiment supprimer ce disque ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this subtrack?</source>
        <translation>Voulez-vous vraiment supprimer cette sous-piste ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this track?</source>
        <translation>Voulez-vous vraiment supprimer cette piste ?</translation>
    </message>
</context>
<context>
    <name>TWebExport</name>
    <message>
        <source>The page file %1 is missing from the program</source>
        <translation>Le fichier de page %1 manque dans le programme</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a pocket catalogue already. Replace it?</source>
        <translation>Le dossier &quot;%1&quot; contient déjà un catalogue de poche. Le remplacer ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds other files. Choose an empty folder or a new name; only a pocket catalogue is ever replaced.</source>
        <translation>Le dossier &quot;%1&quot; contient d&apos;autres fichiers. Choisissez un dossier vide ou un nouveau nom ; seul un catalogue de poche est remplacé.</translation>
    </message>
    <message>
        <source>Exported %1 albums (%2 covers) to &quot;%3&quot;.</source>
        <translation>%1 albums (%2 pochettes) exportés vers &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;</source>
        <translation>Impossible de créer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Writing the catalogue...</source>
        <translation>Écriture du catalogue...</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not create a folder beside &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un dossier à côté de &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Pocket Catalogue</source>
        <translation>Catalogue de poche</translation>
    </message>
    <message>
        <source>Writing covers...</source>
        <translation>Écriture des pochettes...</translation>
    </message>
    <message>
        <source>Could not put the catalogue in place at &quot;%1&quot;: %2</source>
        <translation>Impossible de placer le catalogue dans &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>TZipArchive</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>is not a zip archive (%1)</source>
        <translation>n&apos;est pas une archive ZIP (%1)</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>aucune archive n&apos;est ouverte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the archive</source>
        <translation>&quot;%1&quot; n&apos;est pas dans l&apos;archive</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 bytes</source>
        <translation>&quot;%1&quot; dépasse %2 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2)</source>
        <translation>&quot;%1&quot; ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2)</source>
        <translation>&quot;%1&quot; est endommagé (%2)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>(not imported)</source>
        <translation>(non importé)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Titre de l&apos;album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Catalogue Number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Magasin</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>État du support</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>État de la pochette</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Prêté à</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Prêté le</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Retour prévu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Estimé le</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Détails de l&apos;édition</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Date d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Ingénieur du son</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Chef d&apos;orchestre</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orchestre</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solistes</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Nom de la tournée</translation>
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
        <translation>Rare</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>Dans la collection</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Texte d&apos;album 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Texte d&apos;album 2</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Liste de valeurs d&apos;album 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Liste de valeurs d&apos;album 2</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>Titre de la piste</translation>
    </message>
    <message>
        <source>Track Artist</source>
        <translation>Artiste de la piste</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Durée de la piste</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Auteur-compositeur</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>Numéro de disque</translation>
    </message>
    <message>
        <source>Disc Title</source>
        <translation>Titre du disque</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; lost its digits to the spreadsheet and is left out</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; a perdu ses chiffres dans le tableur et est ignoré</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a year</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas une année</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a date</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas une date</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas un montant</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a rating</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas une note</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a length</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas une durée</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not yes or no</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est ni oui ni non</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a disc number from 1 to 99</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; n&apos;est pas un numéro de disque de 1 à 99</translation>
    </message>
    <message>
        <source>No column goes to the album title or the artist.</source>
        <translation>Aucune colonne n&apos;est attribuée au titre de l&apos;album ni à l&apos;artiste.</translation>
    </message>
    <message>
        <source>the row has no album title or artist</source>
        <translation>la ligne n&apos;a ni titre d&apos;album ni artiste</translation>
    </message>
    <message>
        <source>more than %1 albums</source>
        <translation>plus de %1 albums</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Feuille de calcul</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</source>
        <translation>Feuilles de calcul (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Le fichier %1 %2.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>ligne %1 de %2</translation>
    </message>
    <message>
        <source>holds more than %1 rows</source>
        <translation>contient plus de %1 lignes</translation>
    </message>
    <message>
        <source>holds more than %1 cells</source>
        <translation>contient plus de %1 cellules</translation>
    </message>
    <message>
        <source>has more than %1 columns (line %2)</source>
        <translation>a plus de %1 colonnes (ligne %2)</translation>
    </message>
    <message>
        <source>has a value of more than %1 characters (line %2)</source>
        <translation>a une valeur de plus de %1 caractères (ligne %2)</translation>
    </message>
    <message>
        <source>ends inside a quoted value (line %1)</source>
        <translation>se termine dans une valeur entre guillemets (ligne %1)</translation>
    </message>
    <message>
        <source>Cells beyond column %1 were left out.</source>
        <translation>Les cellules au-delà de la colonne %1 ont été ignorées.</translation>
    </message>
    <message>
        <source>holds more than %1 characters of text</source>
        <translation>contient plus de %1 caractères de texte</translation>
    </message>
    <message>
        <source>has a damaged %1 (%2, line %3)</source>
        <translation>contient un fichier %1 endommagé (%2, ligne %3)</translation>
    </message>
    <message>
        <source>holds no sheet</source>
        <translation>ne contient aucune feuille</translation>
    </message>
    <message>
        <source>has no sheet named &quot;%1&quot;</source>
        <translation>n&apos;a pas de feuille nommée &quot;%1&quot;</translation>
    </message>
    <message>
        <source>holds more than %1 shared texts</source>
        <translation>contient plus de %1 textes partagés</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>dépasse %1 Mo</translation>
    </message>
    <message>
        <source>is an archive that holds no spreadsheet</source>
        <translation>est une archive qui ne contient aucune feuille de calcul</translation>
    </message>
    <message>
        <source>is not a text table or spreadsheet</source>
        <translation>n&apos;est ni un tableau texte ni une feuille de calcul</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is below zero</source>
        <translation>%1 &quot;%2&quot; dans la colonne &quot;%3&quot; est inférieur à zéro</translation>
    </message>
</context>
<context>
    <name>Tellico</name>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>n&apos;est pas un fichier XML (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a Tellico collection (its root element is &lt;%1&gt;)</source>
        <translation>n&apos;est pas une collection Tellico (son élément racine est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>is a Tellico collection of no known kind: only music collections can be imported</source>
        <translation>est une collection Tellico d&apos;un type inconnu : seules les collections musicales peuvent être importées</translation>
    </message>
    <message>
        <source>is a Tellico %1 collection: only music collections can be imported</source>
        <translation>est une collection Tellico de type %1 : seules les collections musicales peuvent être importées</translation>
    </message>
    <message>
        <source>Only the first %1 entries are read.</source>
        <translation>Seules les %1 premières entrées sont lues.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>ne peut pas être lu (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the entries before it are read.</source>
        <translation>Le fichier est endommagé à la %1 (%2) ; les entrées qui précèdent sont lues.</translation>
    </message>
    <message>
        <source>holds no collection</source>
        <translation>ne contient aucune collection</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%1 valeur(s) de plus de %2 caractères ont été tronquées</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>%1 élément(s) au-delà des limites de lecture ont été ignorés</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are cut to %2 characters</source>
        <translation>les valeurs de &quot;%1&quot; sont tronquées à %2 caractères</translation>
    </message>
    <message>
        <source>the image of &quot;%1&quot; is not imported (only the cover is)</source>
        <translation>l&apos;image de &quot;%1&quot; n&apos;est pas importée (seule la pochette l&apos;est)</translation>
    </message>
    <message>
        <source>disc %1 has %2 tracks; those after the first %3 are left out</source>
        <translation>le disque %1 a %2 pistes ; celles après les %3 premières sont ignorées</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>la durée &quot;%1&quot; de &quot;%2&quot; n&apos;est pas une durée</translation>
    </message>
    <message>
        <source>loan to %1</source>
        <translation>prêt à %1</translation>
    </message>
    <message>
        <source>the entry %1 it names is not in the file</source>
        <translation>l&apos;entrée %1 qu&apos;il désigne n&apos;est pas dans le fichier</translation>
    </message>
    <message>
        <source>a second loan (to %1) is not imported</source>
        <translation>un second prêt (à %1) n&apos;est pas importé</translation>
    </message>
    <message>
        <source>the cover is larger than %1 bytes</source>
        <translation>la pochette dépasse %1 octets</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is damaged (not base64)</source>
        <translation>la pochette &quot;%1&quot; est endommagée (pas en base64)</translation>
    </message>
    <message>
        <source>the cover %1</source>
        <translation>la pochette : %1</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not in the file (Tellico may keep it in its own folder)</source>
        <translation>la pochette &quot;%1&quot; n&apos;est pas dans le fichier (Tellico la garde peut-être dans son propre dossier)</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>is a zip archive without tellico.xml, so no Tellico collection</source>
        <translation>est une archive ZIP sans tellico.xml, donc pas une collection Tellico</translation>
    </message>
    <message>
        <source>Tellico Collection</source>
        <translation>Collection Tellico</translation>
    </message>
    <message>
        <source>Tellico collections (*.tc *.xml)</source>
        <translation>Collections Tellico (*.tc *.xml)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>TfmAboutBase</name>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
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
        <translation>Tous (*.bmp *.gif *.jpg *.jpeg *.png);;Images bitmap (*.bmp);;Fichiers GIF (*.gif);;Fichiers JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Add &amp;Disc(s)</source>
        <translation>Ajouter des &amp;disques</translation>
    </message>
    <message>
        <source>Add Disc(s)</source>
        <translation>Ajouter des disques</translation>
    </message>
    <message>
        <source>Add &amp;Header(s)</source>
        <translation>Ajouter des &amp;en-têtes</translation>
    </message>
    <message>
        <source>Add Header(s)</source>
        <translation>Ajouter des en-têtes</translation>
    </message>
    <message>
        <source>Add &amp;Track(s)</source>
        <translation>Ajouter des &amp;pistes</translation>
    </message>
    <message>
        <source>Add Track(s)</source>
        <translation>Ajouter des pistes</translation>
    </message>
    <message>
        <source>Add &amp;Subtrack(s)</source>
        <translation>Ajouter des &amp;sous-pistes</translation>
    </message>
    <message>
        <source>Add Subtrack(s)</source>
        <translation>Ajouter des sous-pistes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Modifier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Scan and &amp;Query CDDB</source>
        <translation>Analyser et &amp;interroger CDDB</translation>
    </message>
    <message>
        <source>Scan / Query CDDB for Selected Disc</source>
        <translation>Analyser / interroger CDDB pour le disque sélectionné</translation>
    </message>
    <message>
        <source>E&amp;xpand All</source>
        <translation>Tout dé&amp;velopper</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Tout réduire</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Drag and drop to move or reorder items</source>
        <translation>Glissez-déposez pour déplacer ou réordonner les éléments</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Genre secondaire</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Collectionneur</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Show Stretched</source>
        <translation>Afficher étirée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The cover picture of the album</source>
        <translation>L&apos;image de pochette de l&apos;album</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
</context>
<context>
    <name>TfmAudioFolders</name>
    <message>
        <source>Add Folders as Albums</source>
        <translation>Ajouter des dossiers comme albums</translation>
    </message>
    <message>
        <source>Add each checked folder as an &amp;album:</source>
        <translation>Ajouter chaque dossier coché comme &amp;album :</translation>
    </message>
    <message>
        <source>Album folders</source>
        <translation>Dossiers d&apos;albums</translation>
    </message>
    <message>
        <source>There are no audio files in:
%1</source>
        <translation>Aucun fichier audio dans :
%1</translation>
    </message>
    <message>
        <source>These files could not be read and were left out:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être lus et ont été ignorés :
%1</translation>
    </message>
</context>
<context>
    <name>TfmBackups</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Backup copies, newest first:</source>
        <translation>&amp;Sauvegardes, les plus récentes d&apos;abord :</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Albums in the copy: choose Look Inside.</source>
        <translation>Albums de la copie : choisissez « Voir le contenu ».</translation>
    </message>
    <message>
        <source>Albums in the copy</source>
        <translation>Albums de la copie</translation>
    </message>
    <message>
        <source>&amp;Look Inside</source>
        <translation>&amp;Voir le contenu</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This collection has not been saved to a file yet: it has no backups.</source>
        <translation>Cette collection n&apos;a pas encore été enregistrée dans un fichier : elle n&apos;a pas de sauvegardes.</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Copies de « %1 » dans « %2 »</translation>
    </message>
    <message>
        <source>There are no backup copies of this collection yet.</source>
        <translation>Il n&apos;y a pas encore de sauvegarde de cette collection.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>The copy of %1 cannot be read: %2</source>
        <translation>La copie du %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>&amp;Albums in the copy of %1 (%2):</source>
        <translation>&amp;Albums de la copie du %1 (%2) :</translation>
    </message>
    <message>
        <source>Replace the collection &quot;%1&quot; with the copy of %2?

The collection as it is now is kept as a backup first.</source>
        <translation>Remplacer la collection « %1 » par la copie du %2 ?

La collection dans son état actuel est d&apos;abord sauvegardée.</translation>
    </message>
</context>
<context>
    <name>TfmBarcodeStack</name>
    <message>
        <source>Add Albums from a Stack of Barcodes</source>
        <translation>Ajouter des albums depuis une pile de codes-barres</translation>
    </message>
    <message>
        <source>&amp;Barcodes, one a line (paste, type or scan them):</source>
        <translation>&amp;Codes-barres, un par ligne (collez, saisissez ou scannez-les) :</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Look up every barcode (Ctrl+Enter)</source>
        <translation>Rechercher tous les codes-barres (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>&amp;Results (Space chooses a release to add):</source>
        <translation>Rés&amp;ultats (Espace choisit une édition à ajouter) :</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>&amp;Add Chosen</source>
        <translation>&amp;Ajouter la sélection</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open a List of Barcodes</source>
        <translation>Ouvrir une liste de codes-barres</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Paste, type or scan barcodes into the box, one a line.</source>
        <translation>Collez, saisissez ou scannez les codes-barres dans la zone, un par ligne.</translation>
    </message>
    <message>
        <source>Cancelled: Look Up again goes on with the %1 left.</source>
        <translation>Annulé : une nouvelle recherche reprend avec les %1 restants.</translation>
    </message>
    <message>
        <source>&amp;Add %1 Chosen</source>
        <translation>&amp;Ajouter les %1 choisis</translation>
    </message>
</context>
<context>
    <name>TfmBrowse</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>The cover picture of the album shown</source>
        <translation>L&apos;image de pochette de l&apos;album affiché</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>TfmBrowseBase</name>
    <message>
        <source>Browse Current List</source>
        <translation>Parcourir la liste actuelle</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>for Browse Screen</source>
        <translation>pour l&apos;écran de parcours</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Batch</name>
    <message>
        <source>Not found in CDDB</source>
        <translation>Introuvable dans CDDB</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 correspondance</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 correspondances</translation>
    </message>
    <message>
        <source>Batch Scanning &amp; Querying</source>
        <translation>Scan et interrogation par lots</translation>
    </message>
    <message>
        <source>&amp;Scan New CD</source>
        <translation>&amp;Scanner un nouveau CD</translation>
    </message>
    <message>
        <source>Scan new CD and add it to the list</source>
        <translation>Scanner un nouveau CD et l&apos;ajouter à la liste</translation>
    </message>
    <message>
        <source>&amp;Remove Selected CD(s)...</source>
        <translation>&amp;Retirer les CD sélectionnés...</translation>
    </message>
    <message>
        <source>Remove selected CD(s)</source>
        <translation>Retirer les CD sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Query CDDB for Selected CD(s)</source>
        <translation>&amp;Interroger CDDB pour les CD sélectionnés</translation>
    </message>
    <message>
        <source>Query CDDB for selected CD(s)</source>
        <translation>Interroger CDDB pour les CD sélectionnés</translation>
    </message>
    <message>
        <source>Create &amp;New Album from Selected CD...</source>
        <translation>Créer un &amp;nouvel album depuis le CD sélectionné...</translation>
    </message>
    <message>
        <source>Create new Album from selected CD</source>
        <translation>Créer un nouvel album depuis le CD sélectionné</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Auto &amp;Add</source>
        <translation>&amp;Ajout auto</translation>
    </message>
    <message>
        <source>Auto Re&amp;move</source>
        <translation>Retrait a&amp;uto</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>CDs</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>%1 CDs in scan list</source>
        <translation>%1 CD dans la liste de scan</translation>
    </message>
    <message>
        <source>CD %1 is already in the list</source>
        <translation>Le CD %1 est déjà dans la liste</translation>
    </message>
    <message>
        <source>The scan list is full (%1 CDs)</source>
        <translation>La liste de scan est pleine (%1 CD)</translation>
    </message>
    <message>
        <source>CD %1 added to the list</source>
        <translation>CD %1 ajouté à la liste</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected CDs?</source>
        <translation>Voulez-vous vraiment retirer les CD sélectionnés ?</translation>
    </message>
    <message>
        <source>Lookup failed: %1</source>
        <translation>Échec de la recherche : %1</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Info</name>
    <message>
        <source>Scan and Query CD</source>
        <translation>Scanner et interroger un CD</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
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
        <translation>Genre secondaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Lookup log</source>
        <translation>Journal de recherche</translation>
    </message>
    <message>
        <source>0 tracks</source>
        <translation>0 piste</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Track Title Contains: </source>
        <translation>Le titre de piste contient : </translation>
    </message>
    <message>
        <source>Title only</source>
        <translation>Titre seul</translation>
    </message>
    <message>
        <source>Artist, then Title</source>
        <translation>Artiste, puis titre</translation>
    </message>
    <message>
        <source>Title, then Artist</source>
        <translation>Titre, puis artiste</translation>
    </message>
    <message>
        <source>Artist only</source>
        <translation>Artiste seul</translation>
    </message>
    <message>
        <source>Separator between Artist and Title</source>
        <translation>Séparateur entre artiste et titre</translation>
    </message>
    <message>
        <source>/ (Slash)</source>
        <translation>/ (barre oblique)</translation>
    </message>
    <message>
        <source>\ (Backslash)</source>
        <translation>\ (barre oblique inverse)</translation>
    </message>
    <message>
        <source>- (Dash)</source>
        <translation>- (tiret)</translation>
    </message>
    <message>
        <source>: (Colon)</source>
        <translation>: (deux-points)</translation>
    </message>
    <message>
        <source>; (Semicolon)</source>
        <translation>; (point-virgule)</translation>
    </message>
    <message>
        <source>( (Left Parenthesis)</source>
        <translation>( (parenthèse ouvrante)</translation>
    </message>
    <message>
        <source>&apos; (Single Quote)</source>
        <translation>&apos; (apostrophe)</translation>
    </message>
    <message>
        <source>&quot; (Double Quote)</source>
        <translation>&quot; (guillemet droit)</translation>
    </message>
    <message>
        <source>Use Track Notes</source>
        <translation>Utiliser les notes de piste</translation>
    </message>
    <message>
        <source>As Comments</source>
        <translation>Comme commentaires</translation>
    </message>
    <message>
        <source>As Artist</source>
        <translation>Comme artiste</translation>
    </message>
    <message>
        <source>Don&apos;t Use</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>Track Title Format :</source>
        <translation>Format du titre de piste :</translation>
    </message>
    <message>
        <source>Scan/Query</source>
        <translation>Scanner/Interroger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show &amp;All Info</source>
        <translation>&amp;Afficher toutes les infos</translation>
    </message>
    <message>
        <source>Music &amp;Browser</source>
        <translation>Navigateur &amp;musical</translation>
    </message>
    <message>
        <source>Fetch cover picture</source>
        <translation>Récupérer la pochette</translation>
    </message>
    <message>
        <source>MusicBrainz only: fetch each match&apos;s front cover from the Cover Art Archive</source>
        <translation>MusicBrainz uniquement : récupérer la pochette avant de chaque correspondance depuis le Cover Art Archive</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>The cover picture of the chosen match</source>
        <translation>La pochette de la correspondance choisie</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>Only Scan Info</source>
        <translation>Infos du scan seules</translation>
    </message>
    <message>
        <source>%1 Query failed</source>
        <translation>Échec de la requête %1</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>Correspondance %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 pistes (durée totale : %2)</translation>
    </message>
    <message>
        <source>Open the page of this release in your browser</source>
        <translation>Ouvrir la page de cette édition dans votre navigateur</translation>
    </message>
    <message>
        <source>CDDB has no music browser page for its discs</source>
        <translation>CDDB n&apos;a pas de page de navigateur musical pour ses disques</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to update the selected Disc?</source>
        <translation>Ce CD est déjà dans votre base de données. Voulez-vous quand même mettre à jour le disque sélectionné ?</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to add it as a new Album?</source>
        <translation>Ce CD est déjà dans votre base de données. Voulez-vous quand même l&apos;ajouter comme nouvel album ?</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Settings</name>
    <message>
        <source>CDDB Settings</source>
        <translation>Paramètres CDDB</translation>
    </message>
    <message>
        <source>Disc Database</source>
        <translation>Base de données de disques</translation>
    </message>
    <message>
        <source>CDDB server</source>
        <translation>Serveur CDDB</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>Ser&amp;vice</translation>
    </message>
    <message>
        <source>C&amp;DDB server</source>
        <translation>Serveur C&amp;DDB</translation>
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
        <translation>Inscription CDDB</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Pseudonyme</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>(if you need to use a proxy, fill in the proxy info below before registering)</source>
        <translation>(si vous devez utiliser un proxy, renseignez les informations du proxy ci-dessous avant de vous inscrire)</translation>
    </message>
    <message>
        <source>Register...</source>
        <translation>S&apos;inscrire...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informations du proxy</translation>
    </message>
    <message>
        <source>Proxy &amp;Server</source>
        <translation>&amp;Serveur proxy</translation>
    </message>
    <message>
        <source>Proxy Po&amp;rt</source>
        <translation>Po&amp;rt du proxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Nom d&apos;&amp;utilisateur</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Mot de &amp;passe</translation>
    </message>
    <message>
        <source>The password is kept in plain text in the settings file.</source>
        <translation>Le mot de passe est conservé en clair dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <translation>Cache local</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>&amp;Chemin</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Flush Local Cache</source>
        <translation>Vider le cache local</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>About CDDB</source>
        <translation>À propos de CDDB</translation>
    </message>
    <message>
        <source>[Not Registered]</source>
        <translation>[Non inscrit]</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable address: it needs http:// or https:// and a host.</source>
        <translation>« %1 » n&apos;est pas une adresse utilisable : il faut http:// ou https:// et un hôte.</translation>
    </message>
    <message>
        <source>Please choose a folder for storing CDDB Local Cache files.</source>
        <translation>Veuillez choisir un dossier pour les fichiers du cache local CDDB.</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Submit</name>
    <message>
        <source>Submit Album to CDDB</source>
        <translation>Envoyer l&apos;album à CDDB</translation>
    </message>
    <message>
        <source>Album-Title</source>
        <translation>Titre de l&apos;album</translation>
    </message>
    <message>
        <source>Disc-Title</source>
        <translation>Titre du disque</translation>
    </message>
    <message>
        <source>Album- and Disc-Title</source>
        <translation>Titres de l&apos;album et du disque</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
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
        <translation>Choisir le genre</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Genre secondaire</translation>
    </message>
    <message>
        <source>Choose the Secondary Genre</source>
        <translation>Choisir le genre secondaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Submit &amp;Notes</source>
        <translation>Envoyer les &amp;notes</translation>
    </message>
    <message>
        <source>Submit &amp;Track Notes</source>
        <translation>Envoyer les notes des &amp;pistes</translation>
    </message>
    <message>
        <source>Submit &amp;Header Info</source>
        <translation>Envoyer les en-&amp;têtes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Scan/Check</source>
        <translation>Scanner/Vérifier</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Retry Genre List</source>
        <translation>&amp;Réessayer la liste des genres</translation>
    </message>
    <message>
        <source>Title =</source>
        <translation>Titre =</translation>
    </message>
    <message>
        <source>Disc %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 pistes (durée totale : %2)</translation>
    </message>
    <message>
        <source>Scan / Check failed.</source>
        <translation>Échec du scan / de la vérification.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions. Its page for adding this disc&apos;s id to a release has been opened in your browser; log in there to attach it.</source>
        <translation>MusicBrainz n&apos;accepte pas d&apos;envoi direct. Sa page pour ajouter l&apos;identifiant de ce disque à une édition a été ouverte dans votre navigateur ; connectez-vous-y pour l&apos;associer.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions, and its page for adding this disc&apos;s id could not be opened in a browser.</source>
        <translation>MusicBrainz n&apos;accepte pas d&apos;envoi direct, et sa page pour ajouter l&apos;identifiant de ce disque n&apos;a pas pu être ouverte dans un navigateur.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page opened.</source>
        <translation>Page d&apos;envoi MusicBrainz ouverte.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page not opened.</source>
        <translation>Page d&apos;envoi MusicBrainz non ouverte.</translation>
    </message>
    <message>
        <source>CDDB submission failed.</source>
        <translation>Échec de l&apos;envoi à CDDB.</translation>
    </message>
    <message>
        <source>CDDB submission complete.</source>
        <translation>Envoi à CDDB terminé.</translation>
    </message>
    <message>
        <source>The genre list could not be retrieved: %1</source>
        <translation>Impossible de récupérer la liste des genres : %1</translation>
    </message>
</context>
<context>
    <name>TfmCddbRegistration</name>
    <message>
        <source>CDDB Registration</source>
        <translation>Inscription CDDB</translation>
    </message>
    <message>
        <source>The disc database is told a nick name and an e-mail address with each look-up and submission.</source>
        <translation>Un pseudonyme et une adresse e-mail sont communiqués à la base de données de disques à chaque recherche et envoi.</translation>
    </message>
    <message>
        <source>&amp;Nick Name:</source>
        <translation>&amp;Pseudonyme :</translation>
    </message>
    <message>
        <source>&amp;E-mail Address:</source>
        <translation>Adresse &amp;e-mail :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter a nick name.</source>
        <translation>Veuillez saisir un pseudonyme.</translation>
    </message>
    <message>
        <source>Please enter an e-mail address such as name@example.org.</source>
        <translation>Veuillez saisir une adresse e-mail comme name@example.org.</translation>
    </message>
</context>
<context>
    <name>TfmCreditAction</name>
    <message>
        <source>Select Drag Action</source>
        <translation>Choisir l&apos;action du glisser</translation>
    </message>
    <message>
        <source>What do you want to happen?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;élément</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Voulez-vous vraiment annuler les modifications de cet élément ?</translation>
    </message>
    <message>
        <source>Edit Secondary %1</source>
        <translation>Modifier %1 secondaire</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>TfmExportAsciiBase</name>
    <message>
        <source>Export to ASCII</source>
        <translation>Exporter en ASCII</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Space ( )</source>
        <translation>Espace ( )</translation>
    </message>
    <message>
        <source>Text Qualifier</source>
        <translation>Délimiteur de texte</translation>
    </message>
    <message>
        <source>Double Quote (&quot;)</source>
        <translation>Guillemet double (&quot;)</translation>
    </message>
    <message>
        <source>Single Quote (&apos;)</source>
        <translation>Guillemet simple (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>&amp;Include Field Names on First Row</source>
        <translation>&amp;Inclure les noms des champs en première ligne</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark (for spreadsheets)</source>
        <translation>Indicateur d&apos;ordre des octets UTF-8 (pour les tableurs)</translation>
    </message>
    <message>
        <source>The delimiter is the character that will be exported between the fields.</source>
        <translation>Le séparateur est le caractère écrit entre les champs.</translation>
    </message>
    <message>
        <source>The text qualifier is the character that encloses all fields in the export.</source>
        <translation>Le délimiteur de texte est le caractère qui entoure chaque champ exporté.</translation>
    </message>
    <message>
        <source>A qualifier inside a value is doubled. With None, a delimiter inside a value cannot be told from the one between fields, and line breaks become blanks.</source>
        <translation>Un délimiteur à l&apos;intérieur d&apos;une valeur est doublé. Avec Aucun, un séparateur dans une valeur ne se distingue pas de celui entre les champs, et les sauts de ligne deviennent des espaces.</translation>
    </message>
    <message>
        <source>ASCII Files (*.txt *.csv);;All files (*)</source>
        <translation>Fichiers ASCII (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>for ASCII Export</source>
        <translation>pour l&apos;export ASCII</translation>
    </message>
    <message>
        <source>Export to ASCII file</source>
        <translation>Exporter dans un fichier ASCII</translation>
    </message>
</context>
<context>
    <name>TfmExportBase</name>
    <message>
        <source>Fields...</source>
        <translation>Champs...</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>&amp;Destination File</source>
        <translation>&amp;Fichier de destination</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter the name of the destination file.</source>
        <translation>Veuillez saisir le nom du fichier de destination.</translation>
    </message>
</context>
<context>
    <name>TfmExportHtmlBase</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Bordure</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;All files (*)</source>
        <translation>Fichiers HTML (*.htm *.html);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>for HTML Export</source>
        <translation>pour l&apos;export HTML</translation>
    </message>
</context>
<context>
    <name>TfmExportWeb</name>
    <message>
        <source>Pocket Catalogue (Web)</source>
        <translation>Catalogue de poche (Web)</translation>
    </message>
    <message>
        <source>Writes the %1 albums as a web page in a folder of its own: copy the folder to a phone or a synced folder and open index.html in any browser, offline.</source>
        <translation>Écrit les %1 albums sous forme de page web dans un dossier dédié : copiez le dossier sur un téléphone ou dans un dossier synchronisé et ouvrez index.html dans n&apos;importe quel navigateur, hors ligne.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Include &amp;covers</source>
        <translation>Inclure les &amp;pochettes</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>Cover &amp;size:</source>
        <translation>&amp;Taille des pochettes :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pocket Catalogue Folder</source>
        <translation>Dossier du catalogue de poche</translation>
    </message>
    <message>
        <source>Choose the folder the catalogue goes to.</source>
        <translation>Choisissez le dossier du catalogue.</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaults</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Use Current Date</source>
        <translation>Utiliser la date du jour</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaultsBase</name>
    <message>
        <source>Field Defaults</source>
        <translation>Valeurs par défaut des champs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfmFieldNamesBase</name>
    <message>
        <source>Field Names</source>
        <translation>Noms des champs</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nom choisi</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename (F2)</source>
        <translation>Renommer (F2)</translation>
    </message>
    <message>
        <source>Use ampersands (&amp;) in the names to define shortcut keys for the Edit screens</source>
        <translation>Utilisez des esperluettes (&amp;) dans les noms pour définir les raccourcis clavier des écrans de saisie</translation>
    </message>
</context>
<context>
    <name>TfmFilter</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1, à partir de</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1, jusqu&apos;à</translation>
    </message>
</context>
<context>
    <name>TfmFilterBase</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Combination</source>
        <translation>&amp;Combinaison</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Case &amp;Sensitive</source>
        <translation>Respecter la c&amp;asse</translation>
    </message>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>&amp;Effacer le filtre</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Albums to import</source>
        <translation>Albums à importer</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Albums left out</source>
        <translation>Albums ignorés</translation>
    </message>
    <message>
        <source>Import the &amp;others</source>
        <translation>Importer les &amp;autres</translation>
    </message>
    <message>
        <source>Import nothin&amp;g</source>
        <translation>&amp;Ne rien importer</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>The file gives %1 albums.</source>
        <translation>Le fichier donne %1 albums.</translation>
    </message>
    <message>
        <source>The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.</source>
        <translation>Le fichier donne %1 albums. %2 lignes sont illisibles ; elles figurent sur la page suivante.</translation>
    </message>
    <message>
        <source>These %1 rows of the file cannot be read:</source>
        <translation>Ces %1 lignes du fichier sont illisibles :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>The file holds no albums to import.</source>
        <translation>Le fichier ne contient aucun album à importer.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 albums importés</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L&apos;importation a été annulée.</translation>
    </message>
    <message>
        <source>%1 rows were left out.</source>
        <translation>%1 lignes ont été ignorées.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>This version of Music Almanac cannot import this kind of file.</source>
        <translation>Cette version de Music Almanac ne peut pas importer ce type de fichier.</translation>
    </message>
</context>
<context>
    <name>TfmLend</name>
    <message>
        <source>Lend</source>
        <translation>Prêter</translation>
    </message>
    <message>
        <source>Lent to</source>
        <translation>Prêté à</translation>
    </message>
    <message>
        <source>Due back</source>
        <translation>Retour prévu</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Prêter</translation>
    </message>
    <message>
        <source>Lent &amp;to:</source>
        <translation>Prê&amp;té à :</translation>
    </message>
    <message>
        <source>&amp;Due back:</source>
        <translation>&amp;Retour prévu :</translation>
    </message>
</context>
<context>
    <name>TfmLookupItemBase</name>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Fill the name parts from the display name</source>
        <translation>Remplir les parties du nom à partir du nom affiché</translation>
    </message>
    <message>
        <source>Build the display name from the name parts</source>
        <translation>Construire le nom affiché à partir des parties du nom</translation>
    </message>
    <message>
        <source>The Display Name is used on screen and in reports. It is required and cannot be empty.
Examples: &quot;Jo Rivers&quot; for a person, &quot;The Lanterns&quot; for a band.</source>
        <translation>Le nom affiché est utilisé à l&apos;écran et dans les rapports. Il est obligatoire et ne peut pas être vide.
Exemples : « Jo Rivers » pour une personne, « The Lanterns » pour un groupe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Display Name</source>
        <translation>Nom &amp;affiché</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Nom de famille</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Prénom</translation>
    </message>
    <message>
        <source>&amp;The</source>
        <translation>A&amp;rticle</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>Nom de tri</translation>
    </message>
</context>
<context>
    <name>TfmLookupListBase</name>
    <message>
        <source>Lookup Lists</source>
        <translation>Listes de valeurs</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;élément</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Select Unused</source>
        <translation>Sélectionner les inutilisés</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Choisir la liste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste : %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>Le fichier « %1 » est introuvable</translation>
    </message>
    <message>
        <source>Add %1 Albums by Barcode</source>
        <translation>Ajouter %1 albums par code-barres</translation>
    </message>
    <message>
        <source>%1 albums added to the collection; the collection is not saved.</source>
        <translation>%1 albums ajoutés à la collection ; la collection n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>%1 albums added to the collection and saved.</source>
        <translation>%1 albums ajoutés à la collection et enregistrés.</translation>
    </message>
    <message>
        <source>The collection was loaded again from its file: the album &quot;%1&quot; is not in it.</source>
        <translation>La collection a été rechargée depuis son fichier : l&apos;album « %1 » n&apos;y figure pas.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection; the collection is not saved.</source>
        <translation>Album « %1 » ajouté à la collection ; la collection n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection and saved.</source>
        <translation>Album « %1 » ajouté à la collection et enregistré.</translation>
    </message>
    <message>
        <source>Add %1 Albums</source>
        <translation>Ajouter %1 albums</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Importation de %1 %2</translation>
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
        <translation>Erreur lors de l&apos;initialisation de CddbControl.dll ; réinstallez Music Almanac pour corriger ce problème.</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>The CD drive &quot;%1&quot; is a virtual drive: there is no CD player to start for it.</source>
        <translation>Le lecteur de CD « %1 » est un lecteur virtuel : il n&apos;y a pas de lecteur CD à lancer pour lui.</translation>
    </message>
    <message>
        <source>No CD player is registered for audio CDs on this desktop.</source>
        <translation>Aucun lecteur CD n&apos;est enregistré pour les CD audio sur ce bureau.</translation>
    </message>
    <message>
        <source>The CD player &quot;%1&quot; could not be started.</source>
        <translation>Le lecteur CD « %1 » n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails now?</source>
        <translation>Réparer les miniatures des pochettes maintenant ?</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Réparer les miniatures des pochettes</translation>
    </message>
    <message>
        <source>The CDDB server did not answer.</source>
        <translation>Le serveur CDDB n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>You have the latest version of the CDDB Control</source>
        <translation>Vous avez la dernière version de CDDB Control</translation>
    </message>
    <message>
        <source>A newer version of the CDDB control is available. Would you like to update it now?</source>
        <translation>Une version plus récente de CDDB Control est disponible. Voulez-vous la mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>If you choose &apos;Yes&apos;, Music Almanac will shutdown for the upgrade.</source>
        <translation>Si vous choisissez « Oui », Music Almanac se fermera pour la mise à jour.</translation>
    </message>
    <message>
        <source>No album is on loan.</source>
        <translation>Aucun album n&apos;est prêté.</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Fichier introuvable :</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>The cover picture of the selected album</source>
        <translation>L&apos;image de pochette de l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Cover / Notes</source>
        <translation>Pochette / Notes</translation>
    </message>
    <message>
        <source>CDDB Music Browser</source>
        <translation>Navigateur musical CDDB</translation>
    </message>
</context>
<context>
    <name>TfmMainBase</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>About Music Almanac</source>
        <translation>À propos de Music Almanac</translation>
    </message>
</context>
<context>
    <name>TfmMp3Explorer</name>
    <message>
        <source>Create &amp;New Album</source>
        <translation>Créer un &amp;nouvel album</translation>
    </message>
    <message>
        <source>Create New Album from Current Audio File List (Ctrl+N)</source>
        <translation>Créer un nouvel album à partir de la liste actuelle de fichiers audio (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Play selected audio file</source>
        <translation>Lire le fichier audio sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show &amp;Flat List</source>
        <translation>Liste à &amp;plat</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found</source>
        <translation>Le dossier « %1 » est introuvable</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Fichier introuvable :</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection.</source>
        <translation>L&apos;album « %1 » a été ajouté à la collection.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was made from this folder a moment ago. Make another album of it?</source>
        <translation>L&apos;album « %1 » vient d&apos;être créé à partir de ce dossier. En créer un autre ?</translation>
    </message>
    <message>
        <source>Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer</source>
        <translation>Dossiers audio (MP3, FLAC, Ogg, Opus, M4A...) - Explorateur MP3</translation>
    </message>
    <message>
        <source>These files and folders are left out: their names are not valid UTF-8.
</source>
        <translation>Ces fichiers et dossiers sont ignorés : leurs noms ne sont pas en UTF-8 valide.
</translation>
    </message>
</context>
<context>
    <name>TfmPrefs</name>
    <message>
        <source>CD-ROM drive used for scanning CDs:</source>
        <translation>Lecteur de CD-ROM pour analyser les CD :</translation>
    </message>
    <message>
        <source>Show &quot;In Collection&quot; Indicator in Tree</source>
        <translation>Afficher l&apos;indicateur « Dans la collection » dans l&apos;arborescence</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Dossiers</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Cover Picture Files</source>
        <translation>Dossier de base des images de &amp;pochettes</translation>
    </message>
    <message>
        <source>Select a base folder for cover files</source>
        <translation>Choisir un dossier de base pour les pochettes</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Lyrics Files</source>
        <translation>Dossier de base des fichiers de pa&amp;roles</translation>
    </message>
    <message>
        <source>Select a base folder for lyrics files</source>
        <translation>Choisir un dossier de base pour les paroles</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Audio Files</source>
        <translation>Dossier de base des fichiers &amp;audio</translation>
    </message>
    <message>
        <source>Select a base folder for audio files.</source>
        <translation>Choisir un dossier de base pour les fichiers audio.</translation>
    </message>
    <message>
        <source>&amp;Windows Directory (where CdPlayer.ini is kept)</source>
        <translation>Répertoire &amp;Windows (contenant CdPlayer.ini)</translation>
    </message>
    <message>
        <source>Select the Windows directory</source>
        <translation>Choisir le répertoire Windows</translation>
    </message>
    <message>
        <source>The Wine prefix&apos;s drive_c/windows</source>
        <translation>drive_c/windows du préfixe Wine</translation>
    </message>
    <message>
        <source>CD &amp;Valet Database Folder</source>
        <translation>Dossier de la base de données CD &amp;Valet</translation>
    </message>
    <message>
        <source>Select the folder of the CD Valet database</source>
        <translation>Choisir le dossier de la base de données CD Valet</translation>
    </message>
    <message>
        <source>The folder CD Valet&apos;s registry entry names</source>
        <translation>Le dossier indiqué par l&apos;entrée de registre de CD Valet</translation>
    </message>
    <message>
        <source>%1 (virtual drive in %2)</source>
        <translation>%1 (lecteur virtuel dans %2)</translation>
    </message>
    <message>
        <source>Select the file of a virtual drive</source>
        <translation>Choisir le fichier d&apos;un lecteur virtuel</translation>
    </message>
    <message>
        <source>Virtual drives (*.txt *.toc);;All files (*)</source>
        <translation>Lecteurs virtuels (*.txt *.toc);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Virtual drive...</source>
        <translation>Lecteur virtuel...</translation>
    </message>
</context>
<context>
    <name>TfmPrefsBase</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>Ask for confirmation ...</source>
        <translation>Demander une confirmation ...</translation>
    </message>
    <message>
        <source>when removing items.</source>
        <translation>lors de la suppression d&apos;éléments.</translation>
    </message>
    <message>
        <source>when cancelling in data entry screens.</source>
        <translation>lors de l&apos;annulation dans les écrans de saisie.</translation>
    </message>
    <message>
        <source>Show &amp;Sort Names for Lookup Items</source>
        <translation>Afficher les noms de &amp;tri des valeurs</translation>
    </message>
    <message>
        <source>&amp;Auto Increment Index</source>
        <translation>&amp;Incrémenter l&apos;index automatiquement</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Langue (au prochain démarrage) :</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Backups</source>
        <translation>&amp;Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Keep a backup copy of the collection file before each save</source>
        <translation>&amp;Conserver une sauvegarde du fichier de collection avant chaque enregistrement</translation>
    </message>
    <message>
        <source>Backup f&amp;older (empty for the program&apos;s own):</source>
        <translation>D&amp;ossier des sauvegardes (vide pour celui du programme) :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Select a folder for backup copies</source>
        <translation>Choisir un dossier pour les sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Saves kept, newest first:</source>
        <translation>&amp;Enregistrements conservés, les plus récents d&apos;abord :</translation>
    </message>
    <message>
        <source>Then one copy a &amp;day, for days:</source>
        <translation>Puis une copie par &amp;jour, pendant (jours) :</translation>
    </message>
    <message>
        <source>Then one copy a &amp;month, for months:</source>
        <translation>Puis une copie par &amp;mois, pendant (mois) :</translation>
    </message>
    <message>
        <source>At most %1 copies of each collection are kept.</source>
        <translation>Au plus %1 copies de chaque collection sont conservées.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Preview of report &quot;%1&quot;</source>
        <translation>Aperçu du rapport « %1 »</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfmPrintAlbums</name>
    <message>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Field Value</source>
        <translation>Valeur du champ</translation>
    </message>
    <message>
        <source>Print Albums</source>
        <translation>Imprimer des albums</translation>
    </message>
    <message>
        <source>Show Album Name Header</source>
        <translation>Nom de l&apos;album en en-tête</translation>
    </message>
    <message>
        <source>Show Cover And Comments</source>
        <translation>Pochette et commentaires</translation>
    </message>
    <message>
        <source>Start Each Album On New Page</source>
        <translation>Chaque album sur une nouvelle page</translation>
    </message>
    <message>
        <source>Album Fields...</source>
        <translation>Champs d&apos;album...</translation>
    </message>
    <message>
        <source>Track Fields...</source>
        <translation>Champs de piste...</translation>
    </message>
    <message>
        <source>Album Field Layout</source>
        <translation>Disposition des champs d&apos;album</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>En colonne</translation>
    </message>
    <message>
        <source>Tabular</source>
        <translation>En tableau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Album Fields</source>
        <translation>Champs d&apos;album</translation>
    </message>
    <message>
        <source>Track Fields</source>
        <translation>Champs de piste</translation>
    </message>
    <message>
        <source>&amp;Album Fields...</source>
        <translation>Champs d&apos;a&amp;lbum...</translation>
    </message>
    <message>
        <source>&amp;Track Fields...</source>
        <translation>Champs de pis&amp;te...</translation>
    </message>
    <message>
        <source>for Album Report</source>
        <translation>pour le rapport d&apos;albums</translation>
    </message>
</context>
<context>
    <name>TfmPrintListBase</name>
    <message>
        <source>Print List</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>&amp;Titre du rapport</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Row S&amp;hading</source>
        <translation>&amp;Ombrage des lignes</translation>
    </message>
    <message>
        <source>Hide Repeating Sort Val&amp;ues</source>
        <translation>Masquer les &amp;valeurs de tri répétées</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>Largeur de colo&amp;nne</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>&amp;Colonnes...</translation>
    </message>
    <message>
        <source>&amp;Sort Order...</source>
        <translation>Ordre de tr&amp;i...</translation>
    </message>
    <message>
        <source>&amp;Fit Columns to Text</source>
        <translation>A&amp;juster les colonnes au texte</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Right click Report Title or List to change fonts</source>
        <translation>Clic droit sur le titre du rapport ou la liste pour changer les polices</translation>
    </message>
    <message>
        <source>&amp;List Font...</source>
        <translation>Police de la &amp;liste...</translation>
    </message>
    <message>
        <source>&amp;Title Font...</source>
        <translation>Police du &amp;titre...</translation>
    </message>
    <message>
        <source>for List Report</source>
        <translation>pour le rapport en liste</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfmReleaseSearch</name>
    <message>
        <source>Add Album from the Web</source>
        <translation>Ajouter un album depuis le Web</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>Artiste et titre</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>Rechercher &amp;par :</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Éditions</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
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
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>The cover picture of the selected release</source>
        <translation>La pochette de l&apos;édition sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>digits, or scan the barcode</source>
        <translation>chiffres, ou scannez le code-barres</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>artiste</translation>
    </message>
    <message>
        <source>catalogue number</source>
        <translation>numéro de catalogue</translation>
    </message>
    <message>
        <source>No release found.</source>
        <translation>Aucune édition trouvée.</translation>
    </message>
    <message>
        <source>Found one release.</source>
        <translation>Une édition trouvée.</translation>
    </message>
    <message>
        <source>Found %1 releases.</source>
        <translation>%1 éditions trouvées.</translation>
    </message>
</context>
<context>
    <name>TfmSelectFieldsBase</name>
    <message>
        <source>Available Fields:</source>
        <translation>Champs disponibles :</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>Champs disponibles</translation>
    </message>
    <message>
        <source>Selected Fields:</source>
        <translation>Champs sélectionnés :</translation>
    </message>
    <message>
        <source>Selected Fields</source>
        <translation>Champs sélectionnés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Drag and drop to add fields, remove fields or change the field order</source>
        <translation>Glissez-déposez pour ajouter ou retirer des champs ou en changer l&apos;ordre</translation>
    </message>
</context>
<context>
    <name>TfmShowHint</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Tip: Adding a new value is also possible by typing it directly into the field. It will be added automatically to  the lookup list.</source>
        <translation>Astuce : vous pouvez aussi ajouter une nouvelle valeur en la saisissant directement dans le champ. Elle sera ajoutée automatiquement à la liste de valeurs.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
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
        <translation>Votre musique, cataloguée</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Loading the collection...</source>
        <translation>Chargement de la collection...</translation>
    </message>
</context>
<context>
    <name>TfmStats</name>
    <message>
        <source>&amp;Album View</source>
        <translation>Vue &amp;album</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Vue album</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>Vue pis&amp;te</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Vue piste</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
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
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Choisir la liste de valeurs</translation>
    </message>
    <message>
        <source>Order by Count</source>
        <translation>Par nombre</translation>
    </message>
    <message>
        <source>Order by Name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation>Enregistrer en i&amp;mage...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Chart Page</source>
        <translation>Page du graphique</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste de valeurs : %1</translation>
    </message>
    <message>
        <source>No item has a value of &quot;%1&quot;.</source>
        <translation>Aucun élément n&apos;a de valeur pour « %1 ».</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Nr Items in database: %1</source>
        <translation>Éléments dans la base : %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the chart as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est installée. Enregistrer plutôt le graphique dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Le fichier « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;SVG Images (*.svg)</source>
        <translation>Images PNG (*.png);;Images SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>TfmTrack</name>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;Wave Files (*.wav);;All Files (*)</source>
        <translation>Fichiers MP3 (*.mp3);;Fichiers Real Audio (*.ra *.rmx);;Fichiers Liquid Audio (*.lqt);;Fichiers musicaux a2b (*.mes);;Fichiers Wave (*.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Clear Disc IDs</source>
        <translation>Effacer les ID de disque</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Personal / User Defined</source>
        <translation>Personnel / Personnalisé</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Genre secondaire</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Commentaires</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Fichier de paroles</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>Voulez-vous vraiment annuler les modifications de cet élément ?</translation>
    </message>
    <message>
        <source>[Not a text file]</source>
        <translation>[Pas un fichier texte]</translation>
    </message>
    <message>
        <source>[File not found]</source>
        <translation>[Fichier introuvable]</translation>
    </message>
    <message>
        <source>Create Lyrics File</source>
        <translation>Créer un fichier de paroles</translation>
    </message>
    <message>
        <source>Error creating file &quot;%1&quot;</source>
        <translation>Erreur lors de la création du fichier « %1 »</translation>
    </message>
    <message>
        <source>Open Lyrics File</source>
        <translation>Ouvrir un fichier de paroles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file</source>
        <translation>« %1 » n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>File not found:
%1</source>
        <translation>Fichier introuvable :
%1</translation>
    </message>
</context>
<context>
    <name>TitleLayout</name>
    <message>
        <source>Artist %1 Title %2</source>
        <translation>Artiste %1 Titre %2</translation>
    </message>
    <message>
        <source>Title %1 Artist %2</source>
        <translation>Titre %1 Artiste %2</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Change Folder Field</source>
        <translation>Changer le champ des dossiers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+F)</source>
        <translation>Recherche rapide (Ctrl+F)</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Logo</source>
        <translation>&amp;Logo</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>Réinitiali&amp;ser la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Reset Default Toolbar</source>
        <translation>Rétablir la barre d&apos;outils par défaut</translation>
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
        <translation>Ajouter des disques : %1</translation>
    </message>
    <message>
        <source>Add Header(s): %1</source>
        <translation>Ajouter des en-têtes : %1</translation>
    </message>
    <message>
        <source>Add Track(s): %1</source>
        <translation>Ajouter des pistes : %1</translation>
    </message>
    <message>
        <source>Add Subtrack(s): %1</source>
        <translation>Ajouter des sous-pistes : %1</translation>
    </message>
    <message>
        <source>Edit Header %1: %2</source>
        <translation>Modifier l&apos;en-tête %1 : %2</translation>
    </message>
    <message>
        <source>Edit Disc %1: %2</source>
        <translation>Modifier le disque %1 : %2</translation>
    </message>
    <message>
        <source>Edit Subtrack %1: %2</source>
        <translation>Modifier la sous-piste %1 : %2</translation>
    </message>
    <message>
        <source>Edit Track %1: %2</source>
        <translation>Modifier la piste %1 : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be run as a program and is not opened</source>
        <translation>« %1 » pourrait être exécuté comme un programme et n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>TrpAlbums</name>
    <message>
        <source>Album Report</source>
        <translation>Rapport d&apos;albums</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actualise&amp;r</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&amp;Icons/Thumbnails</source>
        <translation>&amp;Icônes/Miniatures</translation>
    </message>
    <message>
        <source>Icons/Thumbnails</source>
        <translation>Icônes/Miniatures</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>&amp;Colonnes...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Sort Order...</source>
        <translation>Ordre de tri...</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Show Empty Folders</source>
        <translation>Afficher les dossiers vides</translation>
    </message>
    <message>
        <source>&amp;Browse Current List...</source>
        <translation>&amp;Parcourir la liste actuelle...</translation>
    </message>
    <message>
        <source>&amp;Album View</source>
        <translation>Vue &amp;albums</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Vue albums</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>Vue pis&amp;tes</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Vue pistes</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>Do&amp;ssiers</translation>
    </message>
    <message>
        <source>T&amp;oolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Dossiers : %1</translation>
    </message>
</context>
</TS>
