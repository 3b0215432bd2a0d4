<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlbumEditing</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>«%1» no es un importe válido</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 is wrong (it should be %3). The barcode is kept as typed; please check it against the sleeve.</source>
        <translation>El dígito de control del código de barras %1 %2 es incorrecto (debería ser %3). El código de barras se conserva tal como se escribió; compruébelo en la funda.</translation>
    </message>
    <message>
        <source>The barcode %1 is already in the collection: %2</source>
        <translation>El código de barras %1 ya está en la colección: %2</translation>
    </message>
    <message>
        <source>Edit Album</source>
        <translation>Editar álbum</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Añadir álbum</translation>
    </message>
    <message>
        <source>Edit Album: %1</source>
        <translation>Editar álbum: %1</translation>
    </message>
    <message>
        <source>Add Album: %1</source>
        <translation>Añadir álbum: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read</source>
        <translation>No se puede leer el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Esta no es una colección válida</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>La copia de seguridad &quot;%1&quot; no es una colección legible: %2</translation>
    </message>
</context>
<context>
    <name>BarcodeStack</name>
    <message>
        <source>In your collection: %1</source>
        <translation>En su colección: %1</translation>
    </message>
    <message>
        <source>On your wanted list: %1</source>
        <translation>En su lista de buscados: %1</translation>
    </message>
    <message>
        <source>Not in your collection.</source>
        <translation>No está en su colección.</translation>
    </message>
    <message>
        <source>The check digit of this %1 is wrong (it should be %2).</source>
        <translation>El dígito de control de este %1 es incorrecto (debería ser %2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 KiB; a list of barcodes is much smaller.</source>
        <translation>El archivo «%1» ocupa más de %2 KiB; una lista de códigos de barras es mucho más pequeña.</translation>
    </message>
    <message>
        <source>Not looked up</source>
        <translation>No consultado</translation>
    </message>
    <message>
        <source>Not a barcode</source>
        <translation>No es un código de barras</translation>
    </message>
    <message>
        <source>%1 releases</source>
        <translation>%1 ediciones</translation>
    </message>
    <message>
        <source>No release found</source>
        <translation>No se encontró ninguna edición</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Encontrado: %1</translation>
    </message>
    <message>
        <source>Looking up %1 of %2: %3</source>
        <translation>Consultando %1 de %2: %3</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Leyendo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Cancelled; no album was added.</source>
        <translation>Cancelado; no se añadió ningún álbum.</translation>
    </message>
    <message>
        <source>The release of %1 could not be read: %2</source>
        <translation>No se pudo leer la edición de %1: %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrados</translation>
    </message>
    <message>
        <source>%1 with several releases</source>
        <translation>%1 con varias ediciones</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 no encontrados</translation>
    </message>
    <message>
        <source>%1 in your collection</source>
        <translation>%1 en su colección</translation>
    </message>
    <message>
        <source>%1 not a barcode</source>
        <translation>%1 no son códigos de barras</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fallidos</translation>
    </message>
    <message>
        <source>%1 not looked up</source>
        <translation>%1 sin consultar</translation>
    </message>
    <message>
        <source>1 barcode</source>
        <translation>1 código de barras</translation>
    </message>
    <message>
        <source>%1 barcodes</source>
        <translation>%1 códigos de barras</translation>
    </message>
    <message>
        <source>(%1 more left out: at most %2 at once)</source>
        <translation>(%1 más omitidos: como máximo %2 a la vez)</translation>
    </message>
</context>
<context>
    <name>CDDBMenu</name>
    <message>
        <source>&amp;Add Album by Scanning and Querying...</source>
        <translation>&amp;Añadir álbum escaneando y consultando...</translation>
    </message>
    <message>
        <source>Add New Album By Scanning and Querying the CDDB</source>
        <translation>Añadir un álbum nuevo escaneando y consultando la CDDB</translation>
    </message>
    <message>
        <source>&amp;Batch Scanning and Querying...</source>
        <translation>Escaneo y consulta por &amp;lotes...</translation>
    </message>
    <message>
        <source>Batch Scanning and Querying</source>
        <translation>Escaneo y consulta por lotes</translation>
    </message>
    <message>
        <source>&amp;Submit Current Album...</source>
        <translation>&amp;Enviar álbum actual...</translation>
    </message>
    <message>
        <source>Submit Current Album to CDDB</source>
        <translation>Enviar el álbum actual a la CDDB</translation>
    </message>
    <message>
        <source>Start CD &amp;Player</source>
        <translation>Iniciar re&amp;productor de CD</translation>
    </message>
    <message>
        <source>Start CD Player</source>
        <translation>Iniciar reproductor de CD</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>CDDB Settings</source>
        <translation>Configuración de CDDB</translation>
    </message>
    <message>
        <source>CDDB Server Status...</source>
        <translation>Estado del servidor CDDB...</translation>
    </message>
    <message>
        <source>Show Cddb Server Status</source>
        <translation>Mostrar el estado del servidor CDDB</translation>
    </message>
    <message>
        <source>CDDB The #1 CD Info Source...</source>
        <translation>CDDB, la fuente n.º 1 de información de CD...</translation>
    </message>
    <message>
        <source>Go to CDDB Website</source>
        <translation>Ir al sitio web de CDDB</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About CDDB Control</source>
        <translation>Acerca de CDDB Control</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Buscar actualizaciones...</translation>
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
        <translation>Importación de %1 álbum</translation>
    </message>
    <message>
        <source>Import of %1 Albums</source>
        <translation>Importación de %1 álbumes</translation>
    </message>
    <message>
        <source>Every album imported from Discogs has its track list.</source>
        <translation>Todos los álbumes importados de Discogs tienen su lista de pistas.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose it under Folders in the preferences.</source>
        <translation>Music Almanac no encontró la carpeta de Windows que contiene CDPLAYER.INI. Elíjala en Carpetas, en las preferencias.</translation>
    </message>
</context>
<context>
    <name>CdPlayer</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>%1 Albums in database. Export these to the CDValet database now?</source>
        <translation>%1 álbumes en la base de datos. ¿Desea exportarlos ahora a la base de datos de CDValet?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Export these to the CDValet database now?</source>
        <translation>%1 álbumes en la lista. ¿Desea exportarlos ahora a la base de datos de CDValet?</translation>
    </message>
    <message>
        <source>%1 Albums in database. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 álbumes en la base de datos. ¿Desea exportarlos ahora a su archivo CDPLAYER.INI?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>%1 álbumes en la lista. ¿Desea exportarlos ahora a su archivo CDPLAYER.INI?</translation>
    </message>
    <message>
        <source>Imported %1 CDs</source>
        <translation>Se importaron %1 CD</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already in your Music Almanac database.</source>
        <translation>Se omitieron %1 CD porque ya estaban en su base de datos de Music Almanac.</translation>
    </message>
    <message>
        <source>Import from MS CD Player</source>
        <translation>Importar desde MS CD Player</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Importando CD...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;
%2</source>
        <translation>No se pudo leer &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music Almanac database now?</source>
        <translation>Se encontraron %1 CD en su archivo CDPLAYER.INI. ¿Desea importarlos ahora a su base de datos de Music Almanac?</translation>
    </message>
    <message>
        <source>Export to MS CD Player</source>
        <translation>Exportar a MS CD Player</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Exportando CD...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>No se pudo escribir &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDPLAYER.INI</source>
        <translation>Se añadieron %1 CD a CDPLAYER.INI</translation>
    </message>
    <message>
        <source>Updated %1 CDs because they were already there</source>
        <translation>Se actualizaron %1 CD porque ya estaban</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they had no valid MS Disc ID</source>
        <translation>Se omitieron %1 CD porque no tenían un MS Disc ID válido</translation>
    </message>
</context>
<context>
    <name>CdValet</name>
    <message>
        <source>The CDValet database cannot be locked: Music Almanac may not write to the folder &quot;%1&quot;.</source>
        <translation>No se puede bloquear la base de datos de CDValet: Music Almanac no puede escribir en la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Another application is currently using the CDValet database.</source>
        <translation>Otra aplicación está usando la base de datos de CDValet.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this machine.</source>
        <translation>Music Almanac no encontró la aplicación CDValet en este equipo.</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this system.</source>
        <translation>Music Almanac no encontró la aplicación CDValet en este sistema.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>El archivo &quot;%1&quot; supera los %2 MB.</translation>
    </message>
    <message>
        <source>CDValet database is empty</source>
        <translation>La base de datos de CDValet está vacía</translation>
    </message>
    <message>
        <source>Error reading CDValet database
%1</source>
        <translation>Error al leer la base de datos de CDValet
%1</translation>
    </message>
    <message>
        <source>Import from CDValet</source>
        <translation>Importar desde CDValet</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>Importando CD...</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDValet database. Do you want to import these into your Music Almanac database now?</source>
        <translation>Se encontraron %1 CD en su base de datos de CDValet. ¿Desea importarlos ahora a su base de datos de Music Almanac?</translation>
    </message>
    <message>
        <source>Error reading CDValet database</source>
        <translation>Error al leer la base de datos de CDValet</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because their records in the CDValet database are damaged.</source>
        <translation>Se omitieron %1 CD porque sus registros en la base de datos de CDValet están dañados.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>No se pudo escribir &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>Export to CDValet</source>
        <translation>Exportar a CDValet</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>Exportando CD...</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDValet database</source>
        <translation>Se añadieron %1 CD a la base de datos de CDValet</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already there</source>
        <translation>Se omitieron %1 CD porque ya estaban</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they did not have the necessary scan info</source>
        <translation>Se omitieron %1 CD porque no tenían la información de escaneo necesaria</translation>
    </message>
</context>
<context>
    <name>Cddb2Info</name>
    <message>
        <source>The fetched cover picture cannot be read.</source>
        <translation>No se puede leer la portada descargada.</translation>
    </message>
    <message>
        <source>The covers folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de portadas %1.</translation>
    </message>
    <message>
        <source>The covers folder holds too many covers of release %1.</source>
        <translation>La carpeta de portadas contiene demasiadas portadas de la edición %1.</translation>
    </message>
    <message>
        <source>The cover picture could not be written to %1: %2</source>
        <translation>No se pudo escribir la portada en %1: %2</translation>
    </message>
</context>
<context>
    <name>CddbWindow</name>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Error al inicializar CddbControl.dll; reinstale Music Almanac para solucionar este problema.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Display Title</source>
        <translation>Título mostrado</translation>
    </message>
    <message>
        <source>Sort Title</source>
        <translation>Título de orden</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre mostrado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>An image is 1 to %1 pixels a side</source>
        <translation>Una imagen mide de 1 a %1 píxeles por lado</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CollectorDesk</name>
    <message>
        <source>Name the person the album is lent to</source>
        <translation>Indique a quién se presta el álbum</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>Load Error!</source>
        <translation>¡Error de carga!</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Change Field Names</source>
        <translation>Cambiar nombres de campos</translation>
    </message>
</context>
<context>
    <name>Discogs</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>A field is longer than %1 characters</source>
        <translation>Un campo supera los %1 caracteres</translation>
    </message>
    <message>
        <source>A record has more than %1 fields</source>
        <translation>Un registro tiene más de %1 campos</translation>
    </message>
    <message>
        <source>The text has more than %1 records</source>
        <translation>El texto tiene más de %1 registros</translation>
    </message>
    <message>
        <source>The text ends inside a quoted field</source>
        <translation>El texto termina dentro de un campo entre comillas</translation>
    </message>
    <message>
        <source>Imported %1 wanted albums</source>
        <translation>Se importaron %1 álbumes buscados</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>Se importaron %1 álbumes</translation>
    </message>
    <message>
        <source>Skipped %1 albums because they were already in your Music Almanac database.</source>
        <translation>Se omitieron %1 álbumes porque ya estaban en su base de datos de Music Almanac.</translation>
    </message>
    <message>
        <source>Skipped %1 albums that your Music Almanac database holds already from elsewhere (same catalogue number and title).</source>
        <translation>Se omitieron %1 álbumes que su base de datos de Music Almanac ya contiene de otra procedencia (mismo número de catálogo y título).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from it.</source>
        <translation>El archivo &quot;%1&quot; no tiene la columna %2, así que los álbumes no reciben ningún valor de ella.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from them.</source>
        <translation>El archivo &quot;%1&quot; no tiene las columnas %2, así que los álbumes no reciben ningún valor de ellas.</translation>
    </message>
    <message>
        <source>Columns it has that the import does not know: %1 (a re-saved export may name a column otherwise; rename it to the name above).</source>
        <translation>Columnas del archivo que la importación no conoce: %1 (una exportación guardada de nuevo puede llamar de otro modo a una columna; cámbiele el nombre al indicado arriba).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MiB.</source>
        <translation>El archivo &quot;%1&quot; supera los %2 MiB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as CSV: %2.</source>
        <translation>No se puede leer el archivo &quot;%1&quot; como CSV: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Discogs collection or wantlist export: it has no Artist and Title columns.</source>
        <translation>El archivo &quot;%1&quot; no es una exportación de colección o lista de deseos de Discogs: no tiene columnas Artist y Title.</translation>
    </message>
    <message>
        <source>Import the file anyway?</source>
        <translation>¿Desea importar el archivo de todos modos?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 releases of the file are already in your database (an album with the same catalogue number and title):</source>
        <translation>%1 ediciones del archivo ya están en su base de datos (un álbum con el mismo número de catálogo y título):</translation>
    </message>
    <message>
        <source>Do you still want to add them as new albums?</source>
        <translation>¿Desea añadirlas de todos modos como álbumes nuevos?</translation>
    </message>
    <message>
        <source>Importing the Discogs wantlist</source>
        <translation>Importando la lista de deseos de Discogs</translation>
    </message>
    <message>
        <source>Importing the Discogs collection</source>
        <translation>Importando la colección de Discogs</translation>
    </message>
    <message>
        <source>%1 - %2 (album %3)</source>
        <translation>%1 - %2 (álbum %3)</translation>
    </message>
    <message>
        <source>%1 of the releases imported are on your wanted list as well; you may set those albums&apos; status or delete them:</source>
        <translation>%1 de las ediciones importadas también están en su lista de buscados; puede cambiar el estado de esos álbumes o eliminarlos:</translation>
    </message>
    <message>
        <source>Completed %1 albums from MusicBrainz</source>
        <translation>Se completaron %1 álbumes desde MusicBrainz</translation>
    </message>
    <message>
        <source>%1 albums were not found:</source>
        <translation>No se encontraron %1 álbumes:</translation>
    </message>
    <message>
        <source>%1 albums were left as they are because their release is already in your database:</source>
        <translation>%1 álbumes se dejaron como estaban porque su edición ya está en su base de datos:</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is asked once a second, so this takes about %2 seconds.</source>
        <translation>%1 álbumes aún no tienen lista de pistas. ¿Desea completarlos ahora desde MusicBrainz? Se consulta MusicBrainz una vez por segundo, así que tardará unos %2 segundos.</translation>
    </message>
    <message>
        <source>The release of &quot;%1&quot; is already in your database as album %2 &quot;%3&quot;, do you still want to complete it as a second copy?</source>
        <translation>La edición de &quot;%1&quot; ya está en su base de datos como álbum %2 &quot;%3&quot;. ¿Desea completarla de todos modos como segunda copia?</translation>
    </message>
    <message>
        <source>Completing albums from MusicBrainz</source>
        <translation>Completando álbumes desde MusicBrainz</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
</context>
<context>
    <name>ECdScanner</name>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty.</source>
        <translation>Music Almanac no puede leer la unidad de CD-ROM. Puede que esté abierta o vacía.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program.</source>
        <translation>Music Almanac no puede leer la unidad de CD-ROM porque otro programa ya la está usando.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive.</source>
        <translation>Music Almanac no puede leer la unidad de CD-ROM.</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive: %1</source>
        <translation>Music Almanac no puede leer la unidad de CD-ROM: %1</translation>
    </message>
    <message>
        <source>The CD has no tracks.</source>
        <translation>El CD no tiene pistas.</translation>
    </message>
    <message>
        <source>The CD&apos;s table of contents is not valid.</source>
        <translation>La tabla de contenido del CD no es válida.</translation>
    </message>
    <message>
        <source>the virtual drive file &quot;%1&quot; does not exist.</source>
        <translation>el archivo de unidad virtual «%1» no existe.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Undo the Last Change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the Change Undone</source>
        <translation>Rehacer el cambio deshecho</translation>
    </message>
    <message>
        <source>&amp;Add Item...</source>
        <translation>&amp;Añadir elemento...</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Añadir un elemento nuevo</translation>
    </message>
    <message>
        <source>&amp;Edit Item...</source>
        <translation>&amp;Editar elemento...</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Editar el elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Duplicate Item...</source>
        <translation>&amp;Duplicar elemento...</translation>
    </message>
    <message>
        <source>Duplicate Selected Item</source>
        <translation>Duplicar el elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Remove Item...</source>
        <translation>Eli&amp;minar elemento...</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Eliminar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Lists...</source>
        <translation>Editar &amp;listas de valores...</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Editar listas de valores</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Item...</source>
        <translation>Editar elemento de &amp;lista...</translation>
    </message>
    <message>
        <source>Edit Lookup Item</source>
        <translation>Editar elemento de lista</translation>
    </message>
    <message>
        <source>&amp;Field Defaults...</source>
        <translation>Valores por de&amp;fecto de los campos...</translation>
    </message>
    <message>
        <source>Change Default Field Values</source>
        <translation>Cambiar los valores por defecto de los campos</translation>
    </message>
    <message>
        <source>Field &amp;Names...</source>
        <translation>&amp;Nombres de campos...</translation>
    </message>
    <message>
        <source>Change Field Names</source>
        <translation>Cambiar los nombres de los campos</translation>
    </message>
    <message>
        <source>Re-Assign &amp;Index fields...</source>
        <translation>Reasignar campos de índ&amp;ice...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all items</source>
        <translation>Reasignar los campos de índice de todos los elementos</translation>
    </message>
    <message>
        <source>&amp;Add Album...</source>
        <translation>&amp;Añadir álbum...</translation>
    </message>
    <message>
        <source>Add New Album</source>
        <translation>Añadir un álbum nuevo</translation>
    </message>
    <message>
        <source>&amp;Edit Album...</source>
        <translation>&amp;Editar álbum...</translation>
    </message>
    <message>
        <source>Edit Selected Album</source>
        <translation>Editar el álbum seleccionado</translation>
    </message>
    <message>
        <source>&amp;Duplicate Album...</source>
        <translation>&amp;Duplicar álbum...</translation>
    </message>
    <message>
        <source>Duplicate Selected Album</source>
        <translation>Duplicar el álbum seleccionado</translation>
    </message>
    <message>
        <source>&amp;Remove Album...</source>
        <translation>Eli&amp;minar álbum...</translation>
    </message>
    <message>
        <source>Remove Selected Album</source>
        <translation>Eliminar el álbum seleccionado</translation>
    </message>
    <message>
        <source>Re-Assign Album &amp;Index fields...</source>
        <translation>Reasignar campos de índ&amp;ice de los álbumes...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all Albums</source>
        <translation>Reasignar los campos de índice de todos los álbumes</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>&amp;Duplicar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Eli&amp;minar</translation>
    </message>
</context>
<context>
    <name>FieldEditors</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>«%1» no es un importe válido</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Abrir colección</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Guardar colección</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save Collection As...</source>
        <translation>Guardar colección como...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Restaurar desde copia de segu&amp;ridad...</translation>
    </message>
    <message>
        <source>Restore the Collection from a Backup Copy</source>
        <translation>Restaurar la colección desde una copia de seguridad</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pre&amp;ferencias...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Add Album from the &amp;Web...</source>
        <translation>Añadir álbum desde la &amp;web...</translation>
    </message>
    <message>
        <source>Add New Album by Barcode, Catalogue Number or Name from MusicBrainz</source>
        <translation>Añadir un álbum nuevo desde MusicBrainz por código de barras, número de catálogo o nombre</translation>
    </message>
    <message>
        <source>Add Albums from a Stack of Bar&amp;codes...</source>
        <translation>Añadir álbumes desde una pila de códigos de &amp;barras...</translation>
    </message>
    <message>
        <source>Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen</source>
        <translation>Buscar muchos códigos de barras a la vez en MusicBrainz y añadir los álbumes elegidos</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails...</source>
        <translation>Reparar miniaturas de portadas...</translation>
    </message>
    <message>
        <source>Repair Cover Thumnails</source>
        <translation>Reparar miniaturas de portadas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Import From</source>
        <translation>Im&amp;portar desde</translation>
    </message>
    <message>
        <source>&amp;Export To</source>
        <translation>E&amp;xportar a</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
</context>
<context>
    <name>Gcstar</name>
    <message>
        <source>the collection&apos;s folder cannot be read</source>
        <translation>no se puede leer la carpeta de la colección</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 bytes</source>
        <translation>la portada &quot;%1&quot; supera los %2 bytes</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not beside the collection file</source>
        <translation>la portada &quot;%1&quot; no está junto al archivo de la colección</translation>
    </message>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>no es un archivo XML (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a GCstar collection</source>
        <translation>no es una colección de GCstar</translation>
    </message>
    <message>
        <source>is a GCstar collection of %1: only music collections (GCmusics) can be imported</source>
        <translation>es una colección de GCstar de tipo %1: solo se pueden importar colecciones de música (GCmusics)</translation>
    </message>
    <message>
        <source>Only the first %1 items are read.</source>
        <translation>Solo se leen los primeros %1 elementos.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>Se recortaron %1 valor(es) de más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>Se omitieron %1 elemento(s) que superan los límites de lectura</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>no se puede leer (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the items before it are read.</source>
        <translation>El archivo está dañado en la %1 (%2); se leen los elementos anteriores.</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not read</source>
        <translation>la portada &quot;%1&quot; no se lee</translation>
    </message>
    <message>
        <source>%1 tracks; those after the first %2 are left out</source>
        <translation>%1 pistas; se omiten las posteriores a las primeras %2</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>la duración &quot;%1&quot; de &quot;%2&quot; no es una duración</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>supera los %1 bytes</translation>
    </message>
    <message>
        <source>GCstar Collection</source>
        <translation>Colección de GCstar</translation>
    </message>
    <message>
        <source>GCstar collections (*.gcs)</source>
        <translation>Colecciones de GCstar (*.gcs)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser could be started to show the help. Open this file in a browser:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la ayuda. Abra este archivo en un navegador:
%1</translation>
    </message>
    <message>
        <source>About Quirlbeckworks Music Almanac %1</source>
        <translation>Acerca de Quirlbeckworks Music Almanac %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A catalogue of your music collection: albums, discs and tracks, with the artists, labels and genres they share.</source>
        <translation>Un catálogo de su colección de música: álbumes, discos y pistas, con los artistas, sellos y géneros que comparten.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Open the manual in your browser</source>
        <translation>Abrir el manual en su navegador</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>Preguntas &amp;frecuentes</translation>
    </message>
    <message>
        <source>Open the FAQ list in your browser</source>
        <translation>Abrir las preguntas frecuentes en su navegador</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The source holds no albums.</source>
        <translation>La fuente no contiene álbumes.</translation>
    </message>
    <message>
        <source>Discogs Collection</source>
        <translation>Colección de Discogs</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Rows imported before are skipped when the file is imported.</source>
        <translation>Las filas importadas antes se omiten al importar el archivo.</translation>
    </message>
    <message>
        <source>CDs the collection holds already are skipped when they are imported.</source>
        <translation>Los CD que la colección ya contiene se omiten al importarlos.</translation>
    </message>
    <message>
        <source>CD Player Catalogue</source>
        <translation>Catálogo del reproductor de CD</translation>
    </message>
    <message>
        <source>CD Player Catalogues (*.ini);;All Files (*)</source>
        <translation>Catálogos del reproductor de CD (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>CD Valet Database</source>
        <translation>Base de datos de CD Valet</translation>
    </message>
    <message>
        <source>CD Valet Databases (CDValet.toc);;All Files (*)</source>
        <translation>Bases de datos de CD Valet (CDValet.toc);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Other Collection</source>
        <translation>Otra colección</translation>
    </message>
    <message>
        <source>Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)</source>
        <translation>Colecciones de música (*.mua);;Archivos de QoR Music 3.x (*.qor);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>álbum %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; cannot be read: %2</source>
        <translation>no se puede leer la portada «%1»: %2</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 MiB</source>
        <translation>la portada «%1» supera los %2 MiB</translation>
    </message>
    <message>
        <source>the cover is no picture that can be read</source>
        <translation>la portada no es una imagen legible</translation>
    </message>
    <message>
        <source>the covers folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta de portadas %1</translation>
    </message>
    <message>
        <source>the covers folder holds too many covers of album %1</source>
        <translation>la carpeta de portadas contiene demasiadas portadas del álbum %1</translation>
    </message>
    <message>
        <source>the cover could not be written to %1: %2</source>
        <translation>no se pudo escribir la portada en %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no value of field %1 can be imported</source>
        <translation>no se puede importar ningún valor del campo %1</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>el valor supera los %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 no es una fecha</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 no es un importe</translation>
    </message>
    <message>
        <source>%1 is not a rating from 0 to 100</source>
        <translation>%1 no es una valoración de 0 a 100</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>%1 is not Yes or No</source>
        <translation>%1 no es «Yes» ni «No»</translation>
    </message>
    <message>
        <source>%1 is not AAD, ADD, DAD, DDD or N/A</source>
        <translation>%1 no es AAD, ADD, DAD, DDD ni N/A</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>pista %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportExportMenu</name>
    <message>
        <source>&amp;Current List...</source>
        <translation>&amp;Lista actual...</translation>
    </message>
    <message>
        <source>All &amp;Items...</source>
        <translation>Todos los &amp;elementos...</translation>
    </message>
    <message>
        <source>Other &amp;Collection...</source>
        <translation>&amp;Otra colección...</translation>
    </message>
    <message>
        <source>Import Other Collection</source>
        <translation>Importar otra colección</translation>
    </message>
    <message>
        <source>&amp;Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...</source>
        <translation>Carpetas de &amp;audio (MP3, FLAC, Ogg, Opus, M4A...)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Crear álbumes a partir de carpetas de archivos de audio: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;CDPLAYER.INI...</source>
        <translation>&amp;CDPLAYER.INI...</translation>
    </message>
    <message>
        <source>&amp;All Albums...</source>
        <translation>Todo&amp;s los álbumes...</translation>
    </message>
    <message>
        <source>CD&amp;Valet...</source>
        <translation>CD&amp;Valet...</translation>
    </message>
    <message>
        <source>&amp;Discogs Collection (CSV)...</source>
        <translation>Colección de &amp;Discogs (CSV)...</translation>
    </message>
    <message>
        <source>Import a Discogs Collection Export</source>
        <translation>Importar una exportación de colección de Discogs</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet...</source>
        <translation>Ho&amp;ja de cálculo...</translation>
    </message>
    <message>
        <source>Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)</source>
        <translation>Importar álbumes desde una hoja de cálculo (CSV, TSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>&amp;Tellico Collection...</source>
        <translation>Colección de &amp;Tellico...</translation>
    </message>
    <message>
        <source>Import a Tellico Music Collection</source>
        <translation>Importar una colección musical de Tellico</translation>
    </message>
    <message>
        <source>&amp;GCstar Collection...</source>
        <translation>Colección de &amp;GCstar...</translation>
    </message>
    <message>
        <source>Import a GCstar Music Collection</source>
        <translation>Importar una colección musical de GCstar</translation>
    </message>
    <message>
        <source>Complete from &amp;MusicBrainz...</source>
        <translation>Completar desde &amp;MusicBrainz...</translation>
    </message>
    <message>
        <source>Complete the Albums Imported from Discogs from MusicBrainz</source>
        <translation>Completar desde MusicBrainz los álbumes importados de Discogs</translation>
    </message>
    <message>
        <source>All &amp;Tracks...</source>
        <translation>Todas las &amp;pistas...</translation>
    </message>
    <message>
        <source>&amp;Pocket Catalogue (Web)...</source>
        <translation>Catálogo de bolsillo (&amp;web)...</translation>
    </message>
    <message>
        <source>Export the Albums as a Web Page for a Phone</source>
        <translation>Exportar los álbumes como página web para el teléfono</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>All &amp;Albums...</source>
        <translation>Todo&amp;s los álbumes...</translation>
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
        <translation>Prestado a %1</translation>
    </message>
    <message>
        <source>On loan to %1, due %3</source>
        <translation>Prestado a %1, vence el %3</translation>
    </message>
    <message>
        <source>On loan to %1 since %2</source>
        <translation>Prestado a %1 desde el %2</translation>
    </message>
    <message>
        <source>On loan to %1 since %2, due %3</source>
        <translation>Prestado a %1 desde el %2, vence el %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1</source>
        <translation>Vencido desde el %4: prestado a %1</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1, due %3</source>
        <translation>Vencido desde el %4: prestado a %1, vence el %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2</source>
        <translation>Vencido desde el %4: prestado a %1 desde el %2</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2, due %3</source>
        <translation>Vencido desde el %4: prestado a %1 desde el %2, vence el %3</translation>
    </message>
    <message>
        <source>On your wanted list</source>
        <translation>En su lista de buscados</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Lend %1</source>
        <translation>Prestar %1</translation>
    </message>
    <message>
        <source>Lend %1 albums: %2</source>
        <translation>Prestar %1 álbumes: %2</translation>
    </message>
    <message>
        <source>Name the person the albums are lent to.</source>
        <translation>Indique la persona a quien se prestan los álbumes.</translation>
    </message>
    <message>
        <source>Give the day the albums are due back.</source>
        <translation>Indique la fecha de devolución de los álbumes.</translation>
    </message>
    <message>
        <source>The due date %1 lies before the day of lending %2.</source>
        <translation>La fecha de vencimiento %1 es anterior a la fecha de préstamo %2.</translation>
    </message>
    <message>
        <source>Lend %1 Albums</source>
        <translation>Prestar %1 álbumes</translation>
    </message>
    <message>
        <source>Return %1 Albums</source>
        <translation>Devolver %1 álbumes</translation>
    </message>
</context>
<context>
    <name>LoansMenu</name>
    <message>
        <source>&amp;Lend...</source>
        <translation>&amp;Prestar...</translation>
    </message>
    <message>
        <source>Lend the Selected Albums</source>
        <translation>Prestar los álbumes seleccionados</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Devolver</translation>
    </message>
    <message>
        <source>Take Back the Selected Albums from Loan</source>
        <translation>Recuperar los álbumes seleccionados del préstamo</translation>
    </message>
    <message>
        <source>&amp;Print Loans List...</source>
        <translation>&amp;Imprimir lista de préstamos...</translation>
    </message>
    <message>
        <source>Print the Albums on Loan, Overdue First</source>
        <translation>Imprimir los álbumes prestados, vencidos primero</translation>
    </message>
    <message>
        <source>Le&amp;nd...</source>
        <translation>Pres&amp;tar...</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>De&amp;volver</translation>
    </message>
</context>
<context>
    <name>MP3Menu</name>
    <message>
        <source>&amp;MP3 Explorer (Audio Folders)...</source>
        <translation>Explorador &amp;MP3 (carpetas de audio)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>Crear álbumes a partir de carpetas de archivos de audio: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;Play Audio File</source>
        <translation>&amp;Reproducir archivo de audio</translation>
    </message>
    <message>
        <source>Play Audio File Associated with Current Track</source>
        <translation>Reproducir el archivo de audio asociado a la pista actual</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>&amp;Préstamos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>The service&apos;s answer is larger than 4 MiB.</source>
        <translation>La respuesta del servicio ocupa más de 4 MiB.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is nested too deeply.</source>
        <translation>La respuesta del servicio está anidada a demasiada profundidad.</translation>
    </message>
    <message>
        <source>The service&apos;s answer is no JSON object (%1 at byte %2).</source>
        <translation>La respuesta del servicio no es un objeto JSON (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>La respuesta del servicio no contiene ninguna lista de ediciones.</translation>
    </message>
</context>
<context>
    <name>MusicBrowser</name>
    <message>
        <source>The first disc of this album has no disc id (no table of contents): there is nothing to look up.</source>
        <translation>El primer disco de este álbum no tiene identificador (no tiene tabla de contenidos): no hay nada que buscar.</translation>
    </message>
    <message>
        <source>Looking up the disc information...</source>
        <translation>Buscando la información del disco...</translation>
    </message>
    <message>
        <source>The disc database knows no disc with this table of contents.</source>
        <translation>La base de datos de discos no conoce ningún disco con esta tabla de contenidos.</translation>
    </message>
    <message>
        <source>The disc information could not be looked up:
%1</source>
        <translation>No se pudo buscar la información del disco:
%1</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Current &amp;List...</source>
        <translation>&amp;Lista actual...</translation>
    </message>
    <message>
        <source>Print List Report of Current List</source>
        <translation>Imprimir informe de lista de la lista actual</translation>
    </message>
    <message>
        <source>&amp;Entire Collection...</source>
        <translation>&amp;Toda la colección...</translation>
    </message>
    <message>
        <source>Print List Report of Entire Collection...</source>
        <translation>Imprimir informe de lista de toda la colección...</translation>
    </message>
    <message>
        <source>List Report of Current &amp;List...</source>
        <translation>Informe de lista de la &amp;lista actual...</translation>
    </message>
    <message>
        <source>List Report of &amp;All Albums...</source>
        <translation>Informe de lista de tod&amp;os los álbumes...</translation>
    </message>
    <message>
        <source>Album Report of Current &amp;List...</source>
        <translation>Informe de álbumes de la &amp;lista actual...</translation>
    </message>
    <message>
        <source>Print Album Report of Current List...</source>
        <translation>Imprimir informe de álbumes de la lista actual...</translation>
    </message>
    <message>
        <source>Album Report of &amp;All Albums...</source>
        <translation>Informe de álbumes de tod&amp;os los álbumes...</translation>
    </message>
    <message>
        <source>Print Album Report of All Albums...</source>
        <translation>Imprimir informe de álbumes de todos los álbumes...</translation>
    </message>
    <message>
        <source>Album Report of &amp;Selected Album...</source>
        <translation>Informe de álbumes del álbum &amp;seleccionado...</translation>
    </message>
    <message>
        <source>Print Album Report of Selected Album...</source>
        <translation>Imprimir informe de álbumes del álbum seleccionado...</translation>
    </message>
    <message>
        <source>Print Album Report of &amp;Selected Album...</source>
        <translation>Imprimir informe de álbumes del álbum &amp;seleccionado...</translation>
    </message>
    <message>
        <source>Print Current &amp;List...</source>
        <translation>Imprimir la &amp;lista actual...</translation>
    </message>
</context>
<context>
    <name>ReleaseSearch</name>
    <message>
        <source>A barcode is 6 to 20 digits.</source>
        <translation>Un código de barras tiene de 6 a 20 dígitos.</translation>
    </message>
    <message>
        <source>Type a catalogue number.</source>
        <translation>Escriba un número de catálogo.</translation>
    </message>
    <message>
        <source>Type an artist or a title.</source>
        <translation>Escriba un artista o un título.</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>La respuesta del servicio no contiene ninguna lista de ediciones.</translation>
    </message>
    <message>
        <source>The service&apos;s answer holds no release.</source>
        <translation>La respuesta del servicio no contiene ninguna edición.</translation>
    </message>
    <message>
        <source>Disc %1 lists %2 tracks, but MusicBrainz gave none of them; the disc is left empty.</source>
        <translation>El disco %1 indica %2 pistas, pero MusicBrainz no dio ninguna; el disco queda vacío.</translation>
    </message>
    <message>
        <source>Accessing MusicBrainz</source>
        <translation>Accediendo a MusicBrainz</translation>
    </message>
    <message>
        <source>A search is running already.</source>
        <translation>Ya hay una búsqueda en curso.</translation>
    </message>
    <message>
        <source>The MusicBrainz address &quot;%1&quot; or the Cover Art Archive address &quot;%2&quot; is not usable.</source>
        <translation>La dirección de MusicBrainz «%1» o la de Cover Art Archive «%2» no es utilizable.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Reading the release...</source>
        <translation>Leyendo la edición...</translation>
    </message>
    <message>
        <source>Fetching the cover...</source>
        <translation>Descargando la portada...</translation>
    </message>
    <message>
        <source>This release is already in your database, do you still want to add it as a new Album?</source>
        <translation>Esta edición ya está en su base de datos. ¿Desea añadirla de todos modos como álbum nuevo?</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>This report has been created with %1 %2, %3</source>
        <translation>Este informe se ha creado con %1 %2, %3</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>No se puede escribir «%1».</translation>
    </message>
</context>
<context>
    <name>SearchMenu</name>
    <message>
        <source>Set &amp;Filter...</source>
        <translation>Establecer &amp;filtro...</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Establecer filtro</translation>
    </message>
    <message>
        <source>Filter &amp;On/Off</source>
        <translation>Filtro &amp;activado/desactivado</translation>
    </message>
    <message>
        <source>Filter On/Off</source>
        <translation>Activar/desactivar filtro</translation>
    </message>
    <message>
        <source>Find &amp;CD By Scanning...</source>
        <translation>Buscar &amp;CD escaneando...</translation>
    </message>
    <message>
        <source>Find a CD by scanning by placing it in your CD-ROM drive</source>
        <translation>Buscar un CD colocándolo en su unidad de CD-ROM para escanearlo</translation>
    </message>
    <message>
        <source>On &amp;Loan</source>
        <translation>&amp;Prestados</translation>
    </message>
    <message>
        <source>Show the Albums on Loan</source>
        <translation>Mostrar los álbumes prestados</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>&amp;Vencidos</translation>
    </message>
    <message>
        <source>Show the Albums past Their Due Date</source>
        <translation>Mostrar los álbumes vencidos</translation>
    </message>
    <message>
        <source>&amp;Wanted</source>
        <translation>&amp;Buscados</translation>
    </message>
    <message>
        <source>Show the Wanted Albums</source>
        <translation>Mostrar los álbumes buscados</translation>
    </message>
    <message>
        <source>&amp;Ready Filters</source>
        <translation>Filtros &amp;rápidos</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Number of items per %1</source>
        <translation>Número de elementos por %1</translation>
    </message>
    <message>
        <source># Albums</source>
        <translation>N.º de álbumes</translation>
    </message>
    <message>
        <source># Discs</source>
        <translation>N.º de discos</translation>
    </message>
    <message>
        <source># Tracks</source>
        <translation>N.º de pistas</translation>
    </message>
    <message>
        <source>Avg # Tracks per Album</source>
        <translation>Media de pistas por álbum</translation>
    </message>
    <message>
        <source>Avg # Tracks per Disc</source>
        <translation>Media de pistas por disco</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Duración total</translation>
    </message>
    <message>
        <source>%1 hours, %2 minutes, %3 seconds</source>
        <translation>%1 horas, %2 minutos, %3 segundos</translation>
    </message>
    <message>
        <source>Avg Album Length</source>
        <translation>Duración media de álbum</translation>
    </message>
    <message>
        <source>Avg Disc Length</source>
        <translation>Duración media de disco</translation>
    </message>
    <message>
        <source>Avg Track Length</source>
        <translation>Duración media de pista</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Precio total</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Total: %1 Tracks</source>
        <translation>Total: %1 pistas</translation>
    </message>
    <message>
        <source>Total: %1 Albums</source>
        <translation>Total: %1 álbumes</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TBackupKeeper</name>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>there is not enough free space in &quot;%1&quot;</source>
        <translation>no hay suficiente espacio libre en «%1»</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>un error inesperado</translation>
    </message>
    <message>
        <source>No backup copy of &quot;%1&quot; could be kept in &quot;%2&quot;: %3.

The collection itself is saved. Backups start again as soon as the folder can be written; this is not reported again until then.</source>
        <translation>No se pudo guardar ninguna copia de seguridad de «%1» en «%2»: %3.

La colección en sí se ha guardado. Las copias de seguridad se reanudarán en cuanto se pueda escribir en la carpeta; hasta entonces no se volverá a avisar.</translation>
    </message>
    <message>
        <source>The backup and the collection are the same file</source>
        <translation>La copia de seguridad y la colección son el mismo archivo</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read</source>
        <translation>No se puede leer la copia de seguridad «%1»</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; as it is now could not be kept as a backup (%2); nothing was restored</source>
        <translation>No se pudo guardar una copia de seguridad de la colección «%1» en su estado actual (%2); no se ha restaurado nada</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TBarChart</name>
    <message>
        <source>No values to show</source>
        <translation>No hay valores que mostrar</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The chart cannot be printed on this device</source>
        <translation>El gráfico no se puede imprimir en este dispositivo</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TBrowseList</name>
    <message>
        <source>Item %1 of %2</source>
        <translation>Elemento %1 de %2</translation>
    </message>
</context>
<context>
    <name>TCDDB2</name>
    <message>
        <source>A comma was found in the Name of the Disc Artist. The CDDB requires
that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Se encontró una coma en el nombre del artista del disco. CDDB exige
que los nombres de artistas se envíen exactamente como aparecen en la portada del CD.
</translation>
    </message>
    <message>
        <source>A comma was found in the Display Name of one of the Track Artists. The CDDB
requires that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>Se encontró una coma en el nombre mostrado de uno de los artistas de pista. CDDB
exige que los nombres de artistas se envíen exactamente como aparecen en la portada del CD.
</translation>
    </message>
    <message>
        <source>Do not submit names in inverted form, such as &quot;Hollow, Mara&quot; or &quot;Lanterns, The&quot;.
Only continue if you are sure all artist names are in the correct format.
If not, please use the Edit Lookup List screen (Edit menu) to correct it.
Continue?</source>
        <translation>No envíe nombres invertidos, como «Hollow, Mara» o «Lanterns, The».
Continúe solo si está seguro de que todos los nombres de artistas tienen el formato correcto.
Si no, corríjalos en la pantalla de edición de listas de valores (menú Editar).
¿Continuar?</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Query cancelled.</source>
        <translation>Consulta cancelada.</translation>
    </message>
    <message>
        <source>You have not registered for the CDDB service yet, please use the CDDB Settings screen to register</source>
        <translation>Todavía no se ha registrado en el servicio CDDB; regístrese en la configuración de CDDB</translation>
    </message>
    <message>
        <source>OLE Exception, error reported by CDDB :</source>
        <translation>Excepción OLE, error notificado por CDDB:</translation>
    </message>
    <message>
        <source>Command Result Error, error reported by CDDB:</source>
        <translation>Error en el resultado del comando, error notificado por CDDB:</translation>
    </message>
    <message>
        <source>CDDB Control not installed correctly</source>
        <translation>El control de CDDB no está instalado correctamente</translation>
    </message>
    <message>
        <source>CDDB Control not initialized yet.</source>
        <translation>El control de CDDB aún no está inicializado.</translation>
    </message>
    <message>
        <source>Connecting to the server ...</source>
        <translation>Conectando con el servidor ...</translation>
    </message>
    <message>
        <source>Sending data ...</source>
        <translation>Enviando datos ...</translation>
    </message>
    <message>
        <source>Receiving data ...</source>
        <translation>Recibiendo datos ...</translation>
    </message>
    <message>
        <source>Command cancelled.</source>
        <translation>Comando cancelado.</translation>
    </message>
    <message>
        <source>Waiting for data ...</source>
        <translation>Esperando datos ...</translation>
    </message>
    <message>
        <source>Command completed.</source>
        <translation>Comando completado.</translation>
    </message>
    <message>
        <source>Looking up disc...</source>
        <translation>Consultando el disco...</translation>
    </message>
    <message>
        <source>Looking up disc %1 of %2 ...</source>
        <translation>Consultando el disco %1 de %2 ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 (%3 - %4) ...</source>
        <translation>Obteniendo la coincidencia %1 de %2 (%3 - %4) ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...</source>
        <translation>Obteniendo la coincidencia %1 de %2 del disco %3 de %4 (%5 - %6) ...</translation>
    </message>
    <message>
        <source>Accessing %1 for CD information</source>
        <translation>Accediendo a %1 para la información del CD</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to the lookup</source>
        <translation>Respuesta inesperada %1 a la consulta</translation>
    </message>
    <message>
        <source>the disc database offered %1 matches, of which the first %2 are kept</source>
        <translation>la base de datos de discos ofreció %1 coincidencias, de las que se conservan las %2 primeras</translation>
    </message>
    <message>
        <source>CD not found in %1</source>
        <translation>CD no encontrado en %1</translation>
    </message>
    <message>
        <source>Found one exact match in MusicBrainz</source>
        <translation>Se encontró una coincidencia exacta en MusicBrainz</translation>
    </message>
    <message>
        <source>Found one exact match</source>
        <translation>Se encontró una coincidencia exacta</translation>
    </message>
    <message>
        <source>Found 1 match in MusicBrainz</source>
        <translation>Se encontró 1 coincidencia en MusicBrainz</translation>
    </message>
    <message>
        <source>Found 1 match</source>
        <translation>Se encontró 1 coincidencia</translation>
    </message>
    <message>
        <source>Found %1 matches in MusicBrainz</source>
        <translation>Se encontraron %1 coincidencias en MusicBrainz</translation>
    </message>
    <message>
        <source>Found %1 matches</source>
        <translation>Se encontraron %1 coincidencias</translation>
    </message>
    <message>
        <source>Submitting CD information to CDDB</source>
        <translation>Enviando la información del CD a CDDB</translation>
    </message>
    <message>
        <source>Sending disc info ...</source>
        <translation>Enviando la información del disco ...</translation>
    </message>
    <message>
        <source>Retrieving Genre List from CDDB</source>
        <translation>Obteniendo la lista de géneros de CDDB</translation>
    </message>
    <message>
        <source>Retrieving Genre List...</source>
        <translation>Obteniendo la lista de géneros...</translation>
    </message>
    <message>
        <source>Disc Title cannot be empty</source>
        <translation>El título del disco no puede estar vacío</translation>
    </message>
    <message>
        <source>Disc Artist cannot be empty</source>
        <translation>El artista del disco no puede estar vacío</translation>
    </message>
    <message>
        <source>Name of Disc Artist not in correct format</source>
        <translation>El nombre del artista del disco no tiene el formato correcto</translation>
    </message>
    <message>
        <source>Track count does not match CD.</source>
        <translation>El número de pistas no coincide con el CD.</translation>
    </message>
    <message>
        <source>Track list does not match CD.</source>
        <translation>La lista de pistas no coincide con el CD.</translation>
    </message>
    <message>
        <source>Display Name of Track Artist not in correct format</source>
        <translation>El nombre mostrado del artista de la pista no tiene el formato correcto</translation>
    </message>
    <message>
        <source>No track titles.</source>
        <translation>No hay títulos de pista.</translation>
    </message>
    <message>
        <source>Submit this disc to CDDB?</source>
        <translation>¿Enviar este disco a CDDB?</translation>
    </message>
    <message>
        <source>Category: %1, disc id %2, revision %3</source>
        <translation>Categoría: %1, id. de disco %2, revisión %3</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Año: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Género: %1</translation>
    </message>
    <message>
        <source>Label: %1, catalogue number %2</source>
        <translation>Sello: %1, número de catálogo %2</translation>
    </message>
    <message>
        <source>MusicBrainz release %1, disc id %2</source>
        <translation>Edición de MusicBrainz %1, id. de disco %2</translation>
    </message>
</context>
<context>
    <name>TCdScanner</name>
    <message>
        <source>No CD-ROM drive found.</source>
        <translation>No se encontró ninguna unidad de CD-ROM.</translation>
    </message>
    <message>
        <source>Without one, a virtual drive can stand in: a text file holding the track starts and the lead-out in frames (&quot;150 17912 34077 241322&quot;), chosen under Preferences, &quot;Virtual drive...&quot;.</source>
        <translation>Sin ella, una unidad virtual puede sustituirla: un archivo de texto con los inicios de pista y el final (lead-out) en tramas («150 17912 34077 241322»), elegido en Preferencias, «Virtual drive...».</translation>
    </message>
</context>
<context>
    <name>TConditionLookupList</name>
    <message>
        <source>Mint (M)</source>
        <translation>Nuevo (M)</translation>
    </message>
    <message>
        <source>Near Mint (NM or M-)</source>
        <translation>Casi nuevo (NM o M-)</translation>
    </message>
    <message>
        <source>Very Good Plus (VG+)</source>
        <translation>Muy bueno plus (VG+)</translation>
    </message>
    <message>
        <source>Very Good (VG)</source>
        <translation>Muy bueno (VG)</translation>
    </message>
    <message>
        <source>Good Plus (G+)</source>
        <translation>Bueno plus (G+)</translation>
    </message>
    <message>
        <source>Good (G)</source>
        <translation>Bueno (G)</translation>
    </message>
    <message>
        <source>Fair (F)</source>
        <translation>Aceptable (F)</translation>
    </message>
    <message>
        <source>Poor (P)</source>
        <translation>Malo (P)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Funda genérica</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>Sin funda</translation>
    </message>
</context>
<context>
    <name>TCryptWriter</name>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Text too long to be stored</source>
        <translation>Texto demasiado largo para guardarlo</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>Title Sort</source>
        <translation>Título (orden)</translation>
    </message>
    <message>
        <source>Title The</source>
        <translation>Título (artículo)</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solistas</translation>
    </message>
    <message>
        <source>LabelNumber</source>
        <translation>Número de catálogo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Artist/Composer</source>
        <translation>Artista/Compositor</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orquesta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Nr. Discs</source>
        <translation>N.º discos</translation>
    </message>
    <message>
        <source>Nr. Tracks</source>
        <translation>N.º pistas</translation>
    </message>
    <message>
        <source>CDDB Revision</source>
        <translation>Revisión CDDB</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>En la colección</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Raro</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Archivo de letra</translation>
    </message>
    <message>
        <source>Cover File</source>
        <translation>Archivo de portada</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>A/D</source>
        <translation>A/D</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Ingeniero de sonido</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>RecordingDate</source>
        <translation>Fecha de grabación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>PurchaseDate</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Lista de álbum 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Lista de álbum 2</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Texto de álbum 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Texto de álbum 2</translation>
    </message>
    <message>
        <source>Track Text1</source>
        <translation>Texto de pista 1</translation>
    </message>
    <message>
        <source>Track Lookup1</source>
        <translation>Lista de pista 1</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>Nombre del álbum</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>Album Index</source>
        <translation>Índice del álbum</translation>
    </message>
    <message>
        <source>Disc Index</source>
        <translation>Índice del disco</translation>
    </message>
    <message>
        <source>Album ID</source>
        <translation>ID del álbum</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Prestado a</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Prestado el</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Condición del soporte</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Condición de la funda</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Valorado el</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Detalles de la edición</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>TDiscDbControl</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is cut short.</source>
        <translation>La respuesta del servidor está incompleta.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB.</source>
        <translation>La respuesta del servidor ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>MusicBrainz knows no release %1.</source>
        <translation>MusicBrainz no conoce ninguna edición %1.</translation>
    </message>
    <message>
        <source>MusicBrainz at %1 offers no status command.</source>
        <translation>MusicBrainz en %1 no ofrece ningún comando de estado.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up in MusicBrainz, the open music database, with its web service at
%2
and fetches cover pictures from the Cover Art Archive at
%3

The answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, disc ids) is in the public domain (CC0); other data and the cover pictures have their own licences. See %4

MusicBrainz carries artist sort names (split into name parts), labels, catalogue numbers, per-track artists and release dates. It takes no direct submissions: submitting opens its page for attaching a disc id. The control has no online update.</source>
        <translation>Control de base de datos de discos de Music Almanac %1

Busca discos en MusicBrainz, la base de datos musical abierta, mediante su servicio web en
%2
y descarga las portadas del Cover Art Archive en
%3

Las respuestas proceden de MusicBrainz. Sus datos principales (artistas, ediciones, pistas, sellos, id. de disco) son de dominio público (CC0); los demás datos y las portadas tienen sus propias licencias. Consulte %4

MusicBrainz proporciona nombres de ordenación de artistas (divididos en partes), sellos, números de catálogo, artistas por pista y fechas de publicación. No acepta envíos directos: al enviar se abre su página para asociar un id. de disco. El control no tiene actualización en línea.</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up with the CDDB protocol over HTTP at
%2

The protocol carries disc and track titles, artists, year, genre and notes. It does not carry name parts (first name, last name, &quot;The&quot;), sort titles, labels or BPM; those stay empty. The control has no online update.</source>
        <translation>Control de base de datos de discos de Music Almanac %1

Busca discos con el protocolo CDDB sobre HTTP en
%2

El protocolo transmite títulos de discos y pistas, artistas, año, género y notas. No transmite partes del nombre (nombre, apellido, «The»), títulos de ordenación, sellos ni BPM; estos quedan vacíos. El control no tiene actualización en línea.</translation>
    </message>
    <message>
        <source>the disc database returned an empty entry</source>
        <translation>la base de datos de discos devolvió una entrada vacía</translation>
    </message>
</context>
<context>
    <name>TExplorerCommands</name>
    <message>
        <source>QoR Music 3.x files (*.qor)</source>
        <translation>Archivos de QoR Music 3.x (*.qor)</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>álbumes</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>álbum</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>elemento</translation>
    </message>
    <message>
        <source>This collection has not been saved yet. Do you want to save it now?</source>
        <translation>Esta colección aún no se ha guardado. ¿Desea guardarla ahora?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was opened or saved here.

Reload: show the file as it is now; the change just made here is dropped.
Save As: keep both, saving this collection under another name.
Overwrite: replace the other program&apos;s changes with this collection.</source>
        <translation>El archivo &quot;%1&quot; fue modificado por otro programa desde que se abrió o guardó aquí.

Recargar: mostrar el archivo tal como está ahora; se descarta el cambio que acaba de hacer aquí.
Guardar como: conservar ambos, guardando esta colección con otro nombre.
Sobrescribir: reemplazar los cambios del otro programa con esta colección.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>¿Está seguro de que desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>The selected entry is part of the album &quot;%1&quot;. Are you sure you want to remove the whole album ?</source>
        <translation>La entrada seleccionada forma parte del álbum &quot;%1&quot;. ¿Está seguro de que desea eliminar todo el álbum?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>Guardar colección</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>Abrir colección</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Des&amp;hacer: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>The steps that could be undone were those of the collection shown before; they are gone</source>
        <translation>Los pasos que se podían deshacer eran los de la colección mostrada antes; se han descartado</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Añadir %1 %2</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>Eliminar %1 %2</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Add %1 &quot;%2&quot;</source>
        <translation>Añadir %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Edit %1 &quot;%2&quot;</source>
        <translation>Editar %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Duplicate %1 &quot;%2&quot;</source>
        <translation>Duplicar %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Delete %1 &quot;%2&quot;</source>
        <translation>Eliminar %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Lend %1 &quot;%2&quot;</source>
        <translation>Prestar %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Return %1 &quot;%2&quot;</source>
        <translation>Devolver %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The steps to undo could not be read back; they are gone.</source>
        <translation>No se pudieron volver a leer los pasos que deshacer; se han descartado.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source> for Index sequence</source>
        <translation> para la secuencia de índice</translation>
    </message>
    <message>
        <source>Re-Assign Index</source>
        <translation>Reasignar índice</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Importación de %1 %2</translation>
    </message>
    <message>
        <source>for Album Lists</source>
        <translation>para listas de álbumes</translation>
    </message>
    <message>
        <source>for Disc/Header/Track Lists</source>
        <translation>para listas de discos/encabezados/pistas</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>Editar listas de valores</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
</context>
<context>
    <name>TExplorerDrop</name>
    <message>
        <source>&amp;Add %1 &quot;%2&quot;</source>
        <translation>&amp;Añadir %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&amp;Replace %1 &quot;%2&quot; by &quot;%3&quot;</source>
        <translation>&amp;Reemplazar %1 &quot;%2&quot; por &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 values of %3, the most it can take. Replace one of them instead.</source>
        <translation>&quot;%1&quot; ya tiene %2 valores de %3, el máximo posible. Reemplace uno de ellos en su lugar.</translation>
    </message>
    <message>
        <source>Drag %1 to &quot;%2&quot;</source>
        <translation>Arrastrar %1 a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Move Disc to %1</source>
        <translation>Mover disco a %1</translation>
    </message>
</context>
<context>
    <name>TExplorerView</name>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 objeto</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1 grupo</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 objetos</translation>
    </message>
    <message>
        <source>%1 Groups</source>
        <translation>%1 grupos</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtro: %1</translation>
    </message>
    <message>
        <source>Filter: [None]</source>
        <translation>Filtro: [Ninguno]</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>File %1 already exists, do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Could not create export file: &quot;%1&quot;</source>
        <translation>No se pudo crear el archivo de exportación: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write export file: &quot;%1&quot;
%2</source>
        <translation>No se pudo escribir el archivo de exportación: &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 Items exported to &quot;%2&quot;</source>
        <translation>%1 elementos exportados a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Export to ASCII</source>
        <translation>Exportar a ASCII</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar a HTML</translation>
    </message>
</context>
<context>
    <name>TFieldNameRows</name>
    <message>
        <source>Fieldname &quot;%1&quot; already exists</source>
        <translation>El nombre de campo «%1» ya existe</translation>
    </message>
</context>
<context>
    <name>TFieldSelection</name>
    <message>
        <source>Sort Field Selection</source>
        <translation>Selección de campos de orden</translation>
    </message>
    <message>
        <source>Column Field Selection</source>
        <translation>Selección de campos de columna</translation>
    </message>
</context>
<context>
    <name>TFilterFieldRefList</name>
    <message>
        <source>(&quot;%1&quot; in %2)</source>
        <translation>(«%1» en %2)</translation>
    </message>
    <message>
        <source>(%1 between %2 and %3)</source>
        <translation>(%1 entre %2 y %3)</translation>
    </message>
    <message>
        <source>(%1 at least %2)</source>
        <translation>(%1 como mínimo %2)</translation>
    </message>
    <message>
        <source>(%1 at most %2)</source>
        <translation>(%1 como máximo %2)</translation>
    </message>
    <message>
        <source>(%1 is any value)</source>
        <translation>(%1 cualquier valor)</translation>
    </message>
    <message>
        <source>&quot; OR &quot;</source>
        <translation>» O «</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>Sí o No</translation>
    </message>
    <message>
        <source>(%1 is %2)</source>
        <translation>(%1 es %2)</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> Y </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> O </translation>
    </message>
</context>
<context>
    <name>TGlobalDataFieldList</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Coleccionismo</translation>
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
        <translation>%1 ya está en la lista.</translation>
    </message>
</context>
<context>
    <name>TLookupListEditor</name>
    <message>
        <source>Sort Name</source>
        <translation>Nombre de orden</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre mostrado</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Found and selected %1 unused items. Use &quot;Remove Selected Items (Del)&quot; to remove them from the list.</source>
        <translation>Se han encontrado y seleccionado %1 elementos sin usar. Use «Eliminar los elementos seleccionados (Del)» para quitarlos de la lista.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar el elemento «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 selected items?</source>
        <translation>¿Seguro que desea eliminar los %1 elementos seleccionados?</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used by 
&quot;%2&quot;</source>
        <translation>El elemento
«%1»
no se puede eliminar porque todavía lo usa
«%2»</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used in album
&quot;%2&quot;</source>
        <translation>El elemento
«%1»
no se puede eliminar porque todavía se usa en el álbum
«%2»</translation>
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
        <translation>No se pudo leer</translation>
    </message>
    <message>
        <source>%1, %2kbps, %3kHz, %4 channels</source>
        <translation>%1, %2 kbps, %3 kHz, %4 canales</translation>
    </message>
    <message>
        <source>%1, layer %2, %3kbps, %4kHz, %5</source>
        <translation>%1, capa %2, %3 kbps, %4 kHz, %5</translation>
    </message>
</context>
<context>
    <name>TMP3Scanner</name>
    <message>
        <source>Counting files... (ESC to cancel)</source>
        <translation>Contando archivos... (ESC para cancelar)</translation>
    </message>
    <message>
        <source>Reading file info... (ESC to cancel)</source>
        <translation>Leyendo información de archivos... (ESC para cancelar)</translation>
    </message>
</context>
<context>
    <name>TMarginsGroup</name>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>&amp;Superior</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierdo</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>De&amp;recho</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>I&amp;nferior</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>&amp;Milímetros</translation>
    </message>
    <message>
        <source>1/10 &amp;Inches</source>
        <translation>1/10 de &amp;pulgada</translation>
    </message>
</context>
<context>
    <name>TMp3ExplorerList</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 archivos de audio</translation>
    </message>
    <message>
        <source>%1 audio files (%2 audio files found in subfolders)</source>
        <translation>%1 archivos de audio (%2 archivos de audio en subcarpetas)</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerCommands</name>
    <message>
        <source>CD not found in database.</source>
        <translation>CD no encontrado en la base de datos.</translation>
    </message>
    <message>
        <source>CD was found in database, but is not in the current list, because of the current grouping or filter.</source>
        <translation>El CD se encontró en la base de datos, pero no está en la lista actual por la agrupación o el filtro actual.</translation>
    </message>
    <message>
        <source>Finding a CD by Scanning is only possible in Album View.</source>
        <translation>Buscar un CD escaneando solo es posible en la vista de álbumes.</translation>
    </message>
    <message>
        <source>Do you want Music Almanac to switch to Album View now?</source>
        <translation>¿Desea que Music Almanac cambie ahora a la vista de álbumes?</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Artist: %1</source>
        <translation>Artista: %1</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Año: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Género: %1</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Reparar miniaturas de portadas</translation>
    </message>
    <message>
        <source>Repairing cover thumbnails...</source>
        <translation>Reparando miniaturas de portadas...</translation>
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
        <translation>Aún no hay álbumes. Para añadir alguno:
Archivo &gt; Importar desde &gt; Carpetas de audio: álbumes de sus carpetas de música (MP3, FLAC, Ogg, Opus, M4A...), o suelte las carpetas aquí
Archivo &gt; Añadir álbum desde la web: por código de barras, número de catálogo o título
Archivo &gt; Importar desde &gt; Colección de Discogs: una colección exportada desde Discogs
Editar &gt; Añadir álbum: a mano
Archivo &gt; Abrir: un archivo de colección</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
</context>
<context>
    <name>TMusicRoot</name>
    <message>
        <source>Music Collections (*.%1)</source>
        <translation>Colecciones de música (*.%1)</translation>
    </message>
    <message>
        <source>This is not a valid QoR Music 3.x database</source>
        <translation>Esta no es una base de datos válida de QoR Music 3.x</translation>
    </message>
    <message>
        <source>This database was created with QoR Music.
It will be imported into a NEW Music Almanac database now.</source>
        <translation>Esta base de datos se creó con QoR Music.
Ahora se importará a una NUEVA base de datos de Music Almanac.</translation>
    </message>
    <message>
        <source>This is not a valid QoR database</source>
        <translation>Esta no es una base de datos válida de QoR</translation>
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
        <translation>%1 pulg.</translation>
    </message>
    <message>
        <source>The margins leave no room on the page: the left and right margins take %1 of the page&apos;s width of %2.</source>
        <translation>Los márgenes no dejan espacio en la página: los márgenes izquierdo y derecho ocupan %1 del ancho de página de %2.</translation>
    </message>
    <message>
        <source>The margins leave too little room on the page: the headers and one row need %1, the top and bottom margins leave %2 of the page&apos;s height of %3.</source>
        <translation>Los márgenes dejan muy poco espacio en la página: los encabezados y una fila necesitan %1, los márgenes superior e inferior dejan %2 del alto de página de %3.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>Preparing the report...</source>
        <translation>Preparando el informe...</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No printer found on your system; Please install a printer first.</source>
        <translation>No se encontró ninguna impresora en el sistema. Instale primero una impresora.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
</context>
<context>
    <name>TRootItem</name>
    <message>
        <source>This is not a Quirlbeckworks database</source>
        <translation>Esta no es una base de datos de Quirlbeckworks</translation>
    </message>
    <message>
        <source>This is not a %1 database, please use Quirlbeckworks %2 to open this database</source>
        <translation>Esta no es una base de datos de %1; ábrala con Quirlbeckworks %2</translation>
    </message>
    <message>
        <source>This collection was written by a newer version of Music Almanac</source>
        <translation>Esta colección se escribió con una versión más reciente de Music Almanac</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>Esta no es una colección válida</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>No se encontró el archivo «%1»</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TScanDiscList</name>
    <message>
        <source>The batch list &quot;%1&quot; is damaged</source>
        <translation>La lista por lotes «%1» está dañada</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read (%2)</source>
        <translation>No se pudo leer la lista por lotes «%1» (%2)</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; is larger than a batch list can be</source>
        <translation>La lista por lotes «%1» es más grande de lo que puede ser una lista por lotes</translation>
    </message>
    <message>
        <source>%1. It was kept as &quot;%2&quot;, and the batch list starts empty.</source>
        <translation>%1. Se ha conservado como «%2» y la lista por lotes empieza vacía.</translation>
    </message>
    <message>
        <source>%1, and the batch list starts empty; the file is not replaced when the list is saved.</source>
        <translation>%1, y la lista por lotes empieza vacía; el archivo no se reemplaza al guardar la lista.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read, so it is not replaced.</source>
        <translation>No se pudo leer la lista por lotes «%1», por lo que no se reemplaza.</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir la lista por lotes «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; is read only</source>
        <translation>El archivo de configuración &quot;%1&quot; es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de configuración &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TStatusLookupList</name>
    <message>
        <source>In collection</source>
        <translation>En la colección</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Buscado</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>For sale</source>
        <translation>En venta</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Cedido</translation>
    </message>
</context>
<context>
    <name>TTableImportPage</name>
    <message>
        <source>One row is one album</source>
        <translation>Una fila es un álbum</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>Una fila es una pista</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>Día, mes, año (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>Mes, día, año (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>Año, mes, día (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 a 10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Delimitador:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>F&amp;echas:</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>&amp;Valoraciones:</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>&amp;Columnas a:</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Primeras filas</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Columna %1 (%2)</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>The &amp;first row names the columns</source>
        <translation>La primera fila &amp;nombra las columnas</translation>
    </message>
</context>
<context>
    <name>TTrackTreeModel</name>
    <message>
        <source>Are you sure you want to remove this header?</source>
        <translation>¿Seguro que desea eliminar este encabezado?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this disc?</source>
        <translation>¿Seguro que desea eliminar este disco?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this subtrack?</source>
        <translation>¿Seguro que desea eliminar esta subpista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this track?</source>
        <translation>¿Seguro que desea eliminar esta pista?</translation>
    </message>
</context>
<context>
    <name>TWebExport</name>
    <message>
        <source>The page file %1 is missing from the program</source>
        <translation>Falta el archivo de página %1 en el programa</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a pocket catalogue already. Replace it?</source>
        <translation>La carpeta &quot;%1&quot; ya contiene un catálogo de bolsillo. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds other files. Choose an empty folder or a new name; only a pocket catalogue is ever replaced.</source>
        <translation>La carpeta &quot;%1&quot; contiene otros archivos. Elija una carpeta vacía o un nombre nuevo; solo se reemplaza un catálogo de bolsillo.</translation>
    </message>
    <message>
        <source>Exported %1 albums (%2 covers) to &quot;%3&quot;.</source>
        <translation>Se exportaron %1 álbumes (%2 portadas) a &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;</source>
        <translation>No se pudo crear &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Writing the catalogue...</source>
        <translation>Escribiendo el catálogo...</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not create a folder beside &quot;%1&quot;: %2</source>
        <translation>No se pudo crear una carpeta junto a &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Pocket Catalogue</source>
        <translation>Catálogo de bolsillo</translation>
    </message>
    <message>
        <source>Writing covers...</source>
        <translation>Escribiendo portadas...</translation>
    </message>
    <message>
        <source>Could not put the catalogue in place at &quot;%1&quot;: %2</source>
        <translation>No se pudo colocar el catálogo en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TZipArchive</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>supera los %1 bytes</translation>
    </message>
    <message>
        <source>is not a zip archive (%1)</source>
        <translation>no es un archivo ZIP (%1)</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>no hay ningún archivo comprimido abierto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the archive</source>
        <translation>&quot;%1&quot; no está en el archivo comprimido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 bytes</source>
        <translation>&quot;%1&quot; supera los %2 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2)</source>
        <translation>&quot;%1&quot; no se puede leer (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2)</source>
        <translation>&quot;%1&quot; está dañado (%2)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>(not imported)</source>
        <translation>(no importado)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Catalogue Number</source>
        <translation>Número de catálogo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>Condición del soporte</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>Condición de la funda</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>Prestado a</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>Prestado el</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>Valorado el</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>Detalles de la edición</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Fecha de grabación</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Ingeniero de sonido</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>Orquesta</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>Solistas</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>Nombre de la gira</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>Raro</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>En la colección</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>Texto de álbum 1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>Texto de álbum 2</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>Lista de valores de álbum 1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>Lista de valores de álbum 2</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>Título de la pista</translation>
    </message>
    <message>
        <source>Track Artist</source>
        <translation>Artista de la pista</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Duración de la pista</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Número de pista</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>Compositor de la canción</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>Número de disco</translation>
    </message>
    <message>
        <source>Disc Title</source>
        <translation>Título del disco</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; lost its digits to the spreadsheet and is left out</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; perdió sus dígitos en la hoja de cálculo y se omite</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a year</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es un año</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a date</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es una fecha</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es un importe</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a rating</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es una valoración</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a length</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es una duración</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not yes or no</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es sí ni no</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a disc number from 1 to 99</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; no es un número de disco del 1 al 99</translation>
    </message>
    <message>
        <source>No column goes to the album title or the artist.</source>
        <translation>Ninguna columna se asigna al título del álbum ni al artista.</translation>
    </message>
    <message>
        <source>the row has no album title or artist</source>
        <translation>la fila no tiene título de álbum ni artista</translation>
    </message>
    <message>
        <source>more than %1 albums</source>
        <translation>más de %1 álbumes</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</source>
        <translation>Hojas de cálculo (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>El archivo %1 %2.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>fila %1 de %2</translation>
    </message>
    <message>
        <source>holds more than %1 rows</source>
        <translation>contiene más de %1 filas</translation>
    </message>
    <message>
        <source>holds more than %1 cells</source>
        <translation>contiene más de %1 celdas</translation>
    </message>
    <message>
        <source>has more than %1 columns (line %2)</source>
        <translation>tiene más de %1 columnas (línea %2)</translation>
    </message>
    <message>
        <source>has a value of more than %1 characters (line %2)</source>
        <translation>tiene un valor de más de %1 caracteres (línea %2)</translation>
    </message>
    <message>
        <source>ends inside a quoted value (line %1)</source>
        <translation>termina dentro de un valor entre comillas (línea %1)</translation>
    </message>
    <message>
        <source>Cells beyond column %1 were left out.</source>
        <translation>Se omitieron las celdas posteriores a la columna %1.</translation>
    </message>
    <message>
        <source>holds more than %1 characters of text</source>
        <translation>contiene más de %1 caracteres de texto</translation>
    </message>
    <message>
        <source>has a damaged %1 (%2, line %3)</source>
        <translation>tiene un archivo %1 dañado (%2, línea %3)</translation>
    </message>
    <message>
        <source>holds no sheet</source>
        <translation>no contiene ninguna hoja</translation>
    </message>
    <message>
        <source>has no sheet named &quot;%1&quot;</source>
        <translation>no tiene ninguna hoja llamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>holds more than %1 shared texts</source>
        <translation>contiene más de %1 textos compartidos</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>supera los %1 MB</translation>
    </message>
    <message>
        <source>is an archive that holds no spreadsheet</source>
        <translation>es un archivo comprimido que no contiene ninguna hoja de cálculo</translation>
    </message>
    <message>
        <source>is not a text table or spreadsheet</source>
        <translation>no es una tabla de texto ni una hoja de cálculo</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is below zero</source>
        <translation>%1 &quot;%2&quot; en la columna &quot;%3&quot; es menor que cero</translation>
    </message>
</context>
<context>
    <name>Tellico</name>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>no es un archivo XML (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a Tellico collection (its root element is &lt;%1&gt;)</source>
        <translation>no es una colección de Tellico (su elemento raíz es &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>is a Tellico collection of no known kind: only music collections can be imported</source>
        <translation>es una colección de Tellico de tipo desconocido: solo se pueden importar colecciones de música</translation>
    </message>
    <message>
        <source>is a Tellico %1 collection: only music collections can be imported</source>
        <translation>es una colección de Tellico de tipo %1: solo se pueden importar colecciones de música</translation>
    </message>
    <message>
        <source>Only the first %1 entries are read.</source>
        <translation>Solo se leen las primeras %1 entradas.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>no se puede leer (%1, %2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the entries before it are read.</source>
        <translation>El archivo está dañado en la %1 (%2); se leen las entradas anteriores.</translation>
    </message>
    <message>
        <source>holds no collection</source>
        <translation>no contiene ninguna colección</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>Se recortaron %1 valor(es) de más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>Se omitieron %1 elemento(s) que superan los límites de lectura</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are cut to %2 characters</source>
        <translation>los valores de &quot;%1&quot; se recortan a %2 caracteres</translation>
    </message>
    <message>
        <source>the image of &quot;%1&quot; is not imported (only the cover is)</source>
        <translation>la imagen de &quot;%1&quot; no se importa (solo la portada)</translation>
    </message>
    <message>
        <source>disc %1 has %2 tracks; those after the first %3 are left out</source>
        <translation>el disco %1 tiene %2 pistas; se omiten las posteriores a las primeras %3</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>la duración &quot;%1&quot; de &quot;%2&quot; no es una duración</translation>
    </message>
    <message>
        <source>loan to %1</source>
        <translation>préstamo a %1</translation>
    </message>
    <message>
        <source>the entry %1 it names is not in the file</source>
        <translation>la entrada %1 que indica no está en el archivo</translation>
    </message>
    <message>
        <source>a second loan (to %1) is not imported</source>
        <translation>un segundo préstamo (a %1) no se importa</translation>
    </message>
    <message>
        <source>the cover is larger than %1 bytes</source>
        <translation>la portada supera los %1 bytes</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is damaged (not base64)</source>
        <translation>la portada &quot;%1&quot; está dañada (no es base64)</translation>
    </message>
    <message>
        <source>the cover %1</source>
        <translation>la portada: %1</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not in the file (Tellico may keep it in its own folder)</source>
        <translation>la portada &quot;%1&quot; no está en el archivo (puede que Tellico la guarde en su propia carpeta)</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>supera los %1 bytes</translation>
    </message>
    <message>
        <source>is a zip archive without tellico.xml, so no Tellico collection</source>
        <translation>es un archivo ZIP sin tellico.xml, así que no es una colección de Tellico</translation>
    </message>
    <message>
        <source>Tellico Collection</source>
        <translation>Colección de Tellico</translation>
    </message>
    <message>
        <source>Tellico collections (*.tc *.xml)</source>
        <translation>Colecciones de Tellico (*.tc *.xml)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>TfmAboutBase</name>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfmAlbum</name>
    <message>
        <source>All (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;GIF files (*.gif);;JPEG files (*.jpg *.jpeg)</source>
        <translation>Todos (*.bmp *.gif *.jpg *.jpeg *.png);;Mapas de bits (*.bmp);;Archivos GIF (*.gif);;Archivos JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Add &amp;Disc(s)</source>
        <translation>Añadir &amp;discos</translation>
    </message>
    <message>
        <source>Add Disc(s)</source>
        <translation>Añadir discos</translation>
    </message>
    <message>
        <source>Add &amp;Header(s)</source>
        <translation>Añadir &amp;encabezados</translation>
    </message>
    <message>
        <source>Add Header(s)</source>
        <translation>Añadir encabezados</translation>
    </message>
    <message>
        <source>Add &amp;Track(s)</source>
        <translation>Añadir &amp;pistas</translation>
    </message>
    <message>
        <source>Add Track(s)</source>
        <translation>Añadir pistas</translation>
    </message>
    <message>
        <source>Add &amp;Subtrack(s)</source>
        <translation>Añadir &amp;subpistas</translation>
    </message>
    <message>
        <source>Add Subtrack(s)</source>
        <translation>Añadir subpistas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;tar</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>Editar el elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>Eliminar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Scan and &amp;Query CDDB</source>
        <translation>Analizar y &amp;consultar CDDB</translation>
    </message>
    <message>
        <source>Scan / Query CDDB for Selected Disc</source>
        <translation>Analizar / consultar CDDB para el disco seleccionado</translation>
    </message>
    <message>
        <source>E&amp;xpand All</source>
        <translation>E&amp;xpandir todo</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Co&amp;ntraer todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Drag and drop to move or reorder items</source>
        <translation>Arrastre y suelte para mover o reordenar elementos</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Género secundario</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Coleccionismo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Show Stretched</source>
        <translation>Mostrar estirada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The cover picture of the album</source>
        <translation>La imagen de portada del álbum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
</context>
<context>
    <name>TfmAudioFolders</name>
    <message>
        <source>Add Folders as Albums</source>
        <translation>Añadir carpetas como álbumes</translation>
    </message>
    <message>
        <source>Add each checked folder as an &amp;album:</source>
        <translation>Añadir cada carpeta marcada como &amp;álbum:</translation>
    </message>
    <message>
        <source>Album folders</source>
        <translation>Carpetas de álbumes</translation>
    </message>
    <message>
        <source>There are no audio files in:
%1</source>
        <translation>No hay archivos de audio en:
%1</translation>
    </message>
    <message>
        <source>These files could not be read and were left out:
%1</source>
        <translation>Estos archivos no se pudieron leer y se omitieron:
%1</translation>
    </message>
</context>
<context>
    <name>TfmBackups</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Backup copies, newest first:</source>
        <translation>&amp;Copias de seguridad, la más reciente primero:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Albums in the copy: choose Look Inside.</source>
        <translation>Álbumes de la copia: elija «Ver contenido».</translation>
    </message>
    <message>
        <source>Albums in the copy</source>
        <translation>Álbumes de la copia</translation>
    </message>
    <message>
        <source>&amp;Look Inside</source>
        <translation>&amp;Ver contenido</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This collection has not been saved to a file yet: it has no backups.</source>
        <translation>Esta colección aún no se ha guardado en un archivo: no tiene copias de seguridad.</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Copias de &quot;%1&quot; en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>There are no backup copies of this collection yet.</source>
        <translation>Aún no hay copias de seguridad de esta colección.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>The copy of %1 cannot be read: %2</source>
        <translation>No se puede leer la copia del %1: %2</translation>
    </message>
    <message>
        <source>&amp;Albums in the copy of %1 (%2):</source>
        <translation>Á&amp;lbumes de la copia del %1 (%2):</translation>
    </message>
    <message>
        <source>Replace the collection &quot;%1&quot; with the copy of %2?

The collection as it is now is kept as a backup first.</source>
        <translation>¿Reemplazar la colección &quot;%1&quot; por la copia del %2?

Antes se guarda una copia de seguridad de la colección tal como está.</translation>
    </message>
</context>
<context>
    <name>TfmBarcodeStack</name>
    <message>
        <source>Add Albums from a Stack of Barcodes</source>
        <translation>Añadir álbumes desde una pila de códigos de barras</translation>
    </message>
    <message>
        <source>&amp;Barcodes, one a line (paste, type or scan them):</source>
        <translation>&amp;Códigos de barras, uno por línea (péguelos, escríbalos o escanéelos):</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Look up every barcode (Ctrl+Enter)</source>
        <translation>Buscar todos los códigos de barras (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>&amp;Results (Space chooses a release to add):</source>
        <translation>&amp;Resultados (Espacio elige una edición para añadir):</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>&amp;Add Chosen</source>
        <translation>Añadir &amp;elegidos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open a List of Barcodes</source>
        <translation>Abrir una lista de códigos de barras</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Paste, type or scan barcodes into the box, one a line.</source>
        <translation>Pegue, escriba o escanee los códigos de barras en el cuadro, uno por línea.</translation>
    </message>
    <message>
        <source>Cancelled: Look Up again goes on with the %1 left.</source>
        <translation>Cancelado: al buscar de nuevo se continúa con los %1 restantes.</translation>
    </message>
    <message>
        <source>&amp;Add %1 Chosen</source>
        <translation>Añadir %1 &amp;elegidos</translation>
    </message>
</context>
<context>
    <name>TfmBrowse</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>The cover picture of the album shown</source>
        <translation>La imagen de portada del álbum mostrado</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>TfmBrowseBase</name>
    <message>
        <source>Browse Current List</source>
        <translation>Recorrer la lista actual</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>for Browse Screen</source>
        <translation>para la pantalla de recorrido</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Batch</name>
    <message>
        <source>Not found in CDDB</source>
        <translation>No encontrado en CDDB</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>Batch Scanning &amp; Querying</source>
        <translation>Escaneo y consulta por lotes</translation>
    </message>
    <message>
        <source>&amp;Scan New CD</source>
        <translation>E&amp;scanear CD nuevo</translation>
    </message>
    <message>
        <source>Scan new CD and add it to the list</source>
        <translation>Escanear un CD nuevo y añadirlo a la lista</translation>
    </message>
    <message>
        <source>&amp;Remove Selected CD(s)...</source>
        <translation>&amp;Quitar los CD seleccionados...</translation>
    </message>
    <message>
        <source>Remove selected CD(s)</source>
        <translation>Quitar los CD seleccionados</translation>
    </message>
    <message>
        <source>&amp;Query CDDB for Selected CD(s)</source>
        <translation>C&amp;onsultar CDDB para los CD seleccionados</translation>
    </message>
    <message>
        <source>Query CDDB for selected CD(s)</source>
        <translation>Consultar CDDB para los CD seleccionados</translation>
    </message>
    <message>
        <source>Create &amp;New Album from Selected CD...</source>
        <translation>Crear álbum &amp;nuevo desde el CD seleccionado...</translation>
    </message>
    <message>
        <source>Create new Album from selected CD</source>
        <translation>Crear un álbum nuevo desde el CD seleccionado</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Auto &amp;Add</source>
        <translation>Auto-&amp;añadir</translation>
    </message>
    <message>
        <source>Auto Re&amp;move</source>
        <translation>Auto-&amp;retirar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>CDs</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>%1 CDs in scan list</source>
        <translation>%1 CD en la lista de escaneo</translation>
    </message>
    <message>
        <source>CD %1 is already in the list</source>
        <translation>El CD %1 ya está en la lista</translation>
    </message>
    <message>
        <source>The scan list is full (%1 CDs)</source>
        <translation>La lista de escaneo está llena (%1 CD)</translation>
    </message>
    <message>
        <source>CD %1 added to the list</source>
        <translation>CD %1 añadido a la lista</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected CDs?</source>
        <translation>¿Seguro que desea quitar los CD seleccionados?</translation>
    </message>
    <message>
        <source>Lookup failed: %1</source>
        <translation>La consulta falló: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Info</name>
    <message>
        <source>Scan and Query CD</source>
        <translation>Escanear y consultar CD</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Género secundario</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Lookup log</source>
        <translation>Registro de búsqueda</translation>
    </message>
    <message>
        <source>0 tracks</source>
        <translation>0 pistas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Track Title Contains: </source>
        <translation>El título de pista contiene: </translation>
    </message>
    <message>
        <source>Title only</source>
        <translation>Solo título</translation>
    </message>
    <message>
        <source>Artist, then Title</source>
        <translation>Artista y luego título</translation>
    </message>
    <message>
        <source>Title, then Artist</source>
        <translation>Título y luego artista</translation>
    </message>
    <message>
        <source>Artist only</source>
        <translation>Solo artista</translation>
    </message>
    <message>
        <source>Separator between Artist and Title</source>
        <translation>Separador entre artista y título</translation>
    </message>
    <message>
        <source>/ (Slash)</source>
        <translation>/ (barra)</translation>
    </message>
    <message>
        <source>\ (Backslash)</source>
        <translation>\ (barra invertida)</translation>
    </message>
    <message>
        <source>- (Dash)</source>
        <translation>- (guion)</translation>
    </message>
    <message>
        <source>: (Colon)</source>
        <translation>: (dos puntos)</translation>
    </message>
    <message>
        <source>; (Semicolon)</source>
        <translation>; (punto y coma)</translation>
    </message>
    <message>
        <source>( (Left Parenthesis)</source>
        <translation>( (paréntesis de apertura)</translation>
    </message>
    <message>
        <source>&apos; (Single Quote)</source>
        <translation>&apos; (comilla simple)</translation>
    </message>
    <message>
        <source>&quot; (Double Quote)</source>
        <translation>&quot; (comilla doble)</translation>
    </message>
    <message>
        <source>Use Track Notes</source>
        <translation>Usar notas de pista</translation>
    </message>
    <message>
        <source>As Comments</source>
        <translation>Como comentarios</translation>
    </message>
    <message>
        <source>As Artist</source>
        <translation>Como artista</translation>
    </message>
    <message>
        <source>Don&apos;t Use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Track Title Format :</source>
        <translation>Formato del título de pista:</translation>
    </message>
    <message>
        <source>Scan/Query</source>
        <translation>Escanear/Consultar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show &amp;All Info</source>
        <translation>Mostrar &amp;toda la info</translation>
    </message>
    <message>
        <source>Music &amp;Browser</source>
        <translation>Navegador &amp;musical</translation>
    </message>
    <message>
        <source>Fetch cover picture</source>
        <translation>Descargar la portada</translation>
    </message>
    <message>
        <source>MusicBrainz only: fetch each match&apos;s front cover from the Cover Art Archive</source>
        <translation>Solo MusicBrainz: descargar la portada frontal de cada coincidencia del Cover Art Archive</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>The cover picture of the chosen match</source>
        <translation>La portada de la coincidencia elegida</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>Only Scan Info</source>
        <translation>Solo datos del escaneo</translation>
    </message>
    <message>
        <source>%1 Query failed</source>
        <translation>Falló la consulta a %1</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>Coincidencia %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 pistas (duración total: %2)</translation>
    </message>
    <message>
        <source>Open the page of this release in your browser</source>
        <translation>Abrir la página de esta edición en su navegador</translation>
    </message>
    <message>
        <source>CDDB has no music browser page for its discs</source>
        <translation>CDDB no tiene página de navegador musical para sus discos</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to update the selected Disc?</source>
        <translation>Este CD ya está en su base de datos. ¿Desea actualizar de todos modos el disco seleccionado?</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to add it as a new Album?</source>
        <translation>Este CD ya está en su base de datos. ¿Desea añadirlo de todos modos como álbum nuevo?</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Settings</name>
    <message>
        <source>CDDB Settings</source>
        <translation>Configuración de CDDB</translation>
    </message>
    <message>
        <source>Disc Database</source>
        <translation>Base de datos de discos</translation>
    </message>
    <message>
        <source>CDDB server</source>
        <translation>Servidor CDDB</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>Ser&amp;vicio</translation>
    </message>
    <message>
        <source>C&amp;DDB server</source>
        <translation>Servidor C&amp;DDB</translation>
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
        <translation>Registro en CDDB</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>(if you need to use a proxy, fill in the proxy info below before registering)</source>
        <translation>(si necesita usar un proxy, rellene los datos del proxy más abajo antes de registrarse)</translation>
    </message>
    <message>
        <source>Register...</source>
        <translation>Registrarse...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Información del proxy</translation>
    </message>
    <message>
        <source>Proxy &amp;Server</source>
        <translation>&amp;Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Po&amp;rt</source>
        <translation>Pue&amp;rto del proxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Nombre de &amp;usuario</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>The password is kept in plain text in the settings file.</source>
        <translation>La contraseña se guarda en texto plano en el archivo de configuración.</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <translation>Caché local</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>Ru&amp;ta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Flush Local Cache</source>
        <translation>Vaciar la caché local</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>About CDDB</source>
        <translation>Acerca de CDDB</translation>
    </message>
    <message>
        <source>[Not Registered]</source>
        <translation>[No registrado]</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable address: it needs http:// or https:// and a host.</source>
        <translation>«%1» no es una dirección utilizable: necesita http:// o https:// y un servidor.</translation>
    </message>
    <message>
        <source>Please choose a folder for storing CDDB Local Cache files.</source>
        <translation>Elija una carpeta para guardar los archivos de la caché local de CDDB.</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Submit</name>
    <message>
        <source>Submit Album to CDDB</source>
        <translation>Enviar álbum a CDDB</translation>
    </message>
    <message>
        <source>Album-Title</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>Disc-Title</source>
        <translation>Título del disco</translation>
    </message>
    <message>
        <source>Album- and Disc-Title</source>
        <translation>Título del álbum y del disco</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Choose the Genre</source>
        <translation>Elegir el género</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Género secundario</translation>
    </message>
    <message>
        <source>Choose the Secondary Genre</source>
        <translation>Elegir el género secundario</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Submit &amp;Notes</source>
        <translation>Enviar &amp;notas</translation>
    </message>
    <message>
        <source>Submit &amp;Track Notes</source>
        <translation>Enviar notas de &amp;pista</translation>
    </message>
    <message>
        <source>Submit &amp;Header Info</source>
        <translation>Enviar &amp;encabezados</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Scan/Check</source>
        <translation>Escanear/Comprobar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Retry Genre List</source>
        <translation>&amp;Reintentar lista de géneros</translation>
    </message>
    <message>
        <source>Title =</source>
        <translation>Título =</translation>
    </message>
    <message>
        <source>Disc %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 pistas (duración total: %2)</translation>
    </message>
    <message>
        <source>Scan / Check failed.</source>
        <translation>Falló el escaneo / la comprobación.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions. Its page for adding this disc&apos;s id to a release has been opened in your browser; log in there to attach it.</source>
        <translation>MusicBrainz no acepta envíos directos. Su página para añadir el id. de este disco a una edición se ha abierto en su navegador; inicie sesión allí para asociarlo.</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions, and its page for adding this disc&apos;s id could not be opened in a browser.</source>
        <translation>MusicBrainz no acepta envíos directos, y su página para añadir el id. de este disco no se pudo abrir en un navegador.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page opened.</source>
        <translation>Página de envío de MusicBrainz abierta.</translation>
    </message>
    <message>
        <source>MusicBrainz submission page not opened.</source>
        <translation>Página de envío de MusicBrainz no abierta.</translation>
    </message>
    <message>
        <source>CDDB submission failed.</source>
        <translation>Falló el envío a CDDB.</translation>
    </message>
    <message>
        <source>CDDB submission complete.</source>
        <translation>Envío a CDDB completado.</translation>
    </message>
    <message>
        <source>The genre list could not be retrieved: %1</source>
        <translation>No se pudo obtener la lista de géneros: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddbRegistration</name>
    <message>
        <source>CDDB Registration</source>
        <translation>Registro en CDDB</translation>
    </message>
    <message>
        <source>The disc database is told a nick name and an e-mail address with each look-up and submission.</source>
        <translation>Con cada consulta y envío se comunica a la base de datos de discos un apodo y una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>&amp;Nick Name:</source>
        <translation>&amp;Apodo:</translation>
    </message>
    <message>
        <source>&amp;E-mail Address:</source>
        <translation>&amp;Correo electrónico:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter a nick name.</source>
        <translation>Escriba un apodo.</translation>
    </message>
    <message>
        <source>Please enter an e-mail address such as name@example.org.</source>
        <translation>Escriba una dirección de correo electrónico como name@example.org.</translation>
    </message>
</context>
<context>
    <name>TfmCreditAction</name>
    <message>
        <source>Select Drag Action</source>
        <translation>Seleccionar acción de arrastre</translation>
    </message>
    <message>
        <source>What do you want to happen?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfmDataItemBase</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>¿Seguro que desea descartar los cambios de este elemento?</translation>
    </message>
    <message>
        <source>Edit Secondary %1</source>
        <translation>Editar %1 secundario</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>TfmExportAsciiBase</name>
    <message>
        <source>Export to ASCII</source>
        <translation>Exportar a ASCII</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto y coma (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Space ( )</source>
        <translation>Espacio ( )</translation>
    </message>
    <message>
        <source>Text Qualifier</source>
        <translation>Calificador de texto</translation>
    </message>
    <message>
        <source>Double Quote (&quot;)</source>
        <translation>Comilla doble (&quot;)</translation>
    </message>
    <message>
        <source>Single Quote (&apos;)</source>
        <translation>Comilla simple (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>&amp;Include Field Names on First Row</source>
        <translation>&amp;Incluir los nombres de campo en la primera fila</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark (for spreadsheets)</source>
        <translation>Marca de orden de bytes UTF-8 (para hojas de cálculo)</translation>
    </message>
    <message>
        <source>The delimiter is the character that will be exported between the fields.</source>
        <translation>El delimitador es el carácter que se exporta entre los campos.</translation>
    </message>
    <message>
        <source>The text qualifier is the character that encloses all fields in the export.</source>
        <translation>El calificador de texto es el carácter que encierra todos los campos exportados.</translation>
    </message>
    <message>
        <source>A qualifier inside a value is doubled. With None, a delimiter inside a value cannot be told from the one between fields, and line breaks become blanks.</source>
        <translation>Un calificador dentro de un valor se duplica. Con Ninguno, un delimitador dentro de un valor no se distingue del que separa los campos, y los saltos de línea se convierten en espacios.</translation>
    </message>
    <message>
        <source>ASCII Files (*.txt *.csv);;All files (*)</source>
        <translation>Archivos ASCII (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>for ASCII Export</source>
        <translation>para exportar a ASCII</translation>
    </message>
    <message>
        <source>Export to ASCII file</source>
        <translation>Exportar a un archivo ASCII</translation>
    </message>
</context>
<context>
    <name>TfmExportBase</name>
    <message>
        <source>Fields...</source>
        <translation>Campos...</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>&amp;Destination File</source>
        <translation>Archivo de &amp;destino</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter the name of the destination file.</source>
        <translation>Introduzca el nombre del archivo de destino.</translation>
    </message>
</context>
<context>
    <name>TfmExportHtmlBase</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar a HTML</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Borde</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;All files (*)</source>
        <translation>Archivos HTML (*.htm *.html);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>for HTML Export</source>
        <translation>para exportar a HTML</translation>
    </message>
</context>
<context>
    <name>TfmExportWeb</name>
    <message>
        <source>Pocket Catalogue (Web)</source>
        <translation>Catálogo de bolsillo (web)</translation>
    </message>
    <message>
        <source>Writes the %1 albums as a web page in a folder of its own: copy the folder to a phone or a synced folder and open index.html in any browser, offline.</source>
        <translation>Escribe los %1 álbumes como una página web en una carpeta propia: copie la carpeta a un teléfono o a una carpeta sincronizada y abra index.html en cualquier navegador, sin conexión.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Include &amp;covers</source>
        <translation>Incluir &amp;portadas</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>Cover &amp;size:</source>
        <translation>&amp;Tamaño de portada:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pocket Catalogue Folder</source>
        <translation>Carpeta del catálogo de bolsillo</translation>
    </message>
    <message>
        <source>Choose the folder the catalogue goes to.</source>
        <translation>Elija la carpeta del catálogo.</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Use Current Date</source>
        <translation>Usar la fecha actual</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaultsBase</name>
    <message>
        <source>Field Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfmFieldNamesBase</name>
    <message>
        <source>Field Names</source>
        <translation>Nombres de campos</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nombre elegido</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename (F2)</source>
        <translation>Renombrar (F2)</translation>
    </message>
    <message>
        <source>Use ampersands (&amp;) in the names to define shortcut keys for the Edit screens</source>
        <translation>Use la y comercial (&amp;) en los nombres para definir teclas de acceso en las pantallas de edición</translation>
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
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 desde</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 hasta</translation>
    </message>
</context>
<context>
    <name>TfmFilterBase</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Combination</source>
        <translation>&amp;Combinación</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Case &amp;Sensitive</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>&amp;Borrar filtro</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Albums to import</source>
        <translation>Álbumes para importar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Albums left out</source>
        <translation>Álbumes omitidos</translation>
    </message>
    <message>
        <source>Import the &amp;others</source>
        <translation>Importar los &amp;demás</translation>
    </message>
    <message>
        <source>Import nothin&amp;g</source>
        <translation>&amp;No importar nada</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>The file gives %1 albums.</source>
        <translation>El archivo da %1 álbumes.</translation>
    </message>
    <message>
        <source>The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.</source>
        <translation>El archivo da %1 álbumes. No se pueden leer %2 filas; aparecen en la página siguiente.</translation>
    </message>
    <message>
        <source>These %1 rows of the file cannot be read:</source>
        <translation>No se pueden leer estas %1 filas del archivo:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>The file holds no albums to import.</source>
        <translation>El archivo no contiene álbumes para importar.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>Se importaron %1 álbumes</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Se canceló la importación.</translation>
    </message>
    <message>
        <source>%1 rows were left out.</source>
        <translation>Se omitieron %1 filas.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>This version of Music Almanac cannot import this kind of file.</source>
        <translation>Esta versión de Music Almanac no puede importar este tipo de archivo.</translation>
    </message>
</context>
<context>
    <name>TfmLend</name>
    <message>
        <source>Lend</source>
        <translation>Prestar</translation>
    </message>
    <message>
        <source>Lent to</source>
        <translation>Prestado a</translation>
    </message>
    <message>
        <source>Due back</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Prestar</translation>
    </message>
    <message>
        <source>Lent &amp;to:</source>
        <translation>Prestado &amp;a:</translation>
    </message>
    <message>
        <source>&amp;Due back:</source>
        <translation>&amp;Vencimiento:</translation>
    </message>
</context>
<context>
    <name>TfmLookupItemBase</name>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Fill the name parts from the display name</source>
        <translation>Rellenar las partes del nombre a partir del nombre mostrado</translation>
    </message>
    <message>
        <source>Build the display name from the name parts</source>
        <translation>Formar el nombre mostrado a partir de las partes del nombre</translation>
    </message>
    <message>
        <source>The Display Name is used on screen and in reports. It is required and cannot be empty.
Examples: &quot;Jo Rivers&quot; for a person, &quot;The Lanterns&quot; for a band.</source>
        <translation>El nombre mostrado se usa en pantalla y en los informes. Es obligatorio y no puede estar vacío.
Ejemplos: «Jo Rivers» para una persona, «The Lanterns» para un grupo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Display Name</source>
        <translation>Nombre &amp;mostrado</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Apellido</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;The</source>
        <translation>A&amp;rtículo</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>Nombre de orden</translation>
    </message>
</context>
<context>
    <name>TfmLookupListBase</name>
    <message>
        <source>Lookup Lists</source>
        <translation>Listas de valores</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Select Unused</source>
        <translation>Seleccionar no usados</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Seleccionar lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Lista: %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>No se encontró el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Add %1 Albums by Barcode</source>
        <translation>Añadir %1 álbumes por código de barras</translation>
    </message>
    <message>
        <source>%1 albums added to the collection; the collection is not saved.</source>
        <translation>%1 álbumes añadidos a la colección; la colección no está guardada.</translation>
    </message>
    <message>
        <source>%1 albums added to the collection and saved.</source>
        <translation>%1 álbumes añadidos a la colección y guardados.</translation>
    </message>
    <message>
        <source>The collection was loaded again from its file: the album &quot;%1&quot; is not in it.</source>
        <translation>La colección se volvió a cargar desde su archivo: el álbum &quot;%1&quot; no está en ella.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection; the collection is not saved.</source>
        <translation>Álbum &quot;%1&quot; añadido a la colección; la colección no está guardada.</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection and saved.</source>
        <translation>Álbum &quot;%1&quot; añadido a la colección y guardado.</translation>
    </message>
    <message>
        <source>Add %1 Albums</source>
        <translation>Añadir %1 álbumes</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>Importación de %1 %2</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>álbum</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>álbumes</translation>
    </message>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>Error al inicializar CddbControl.dll; vuelva a instalar Music Almanac para corregir este problema.</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>The CD drive &quot;%1&quot; is a virtual drive: there is no CD player to start for it.</source>
        <translation>La unidad de CD &quot;%1&quot; es una unidad virtual: no hay reproductor de CD que iniciar para ella.</translation>
    </message>
    <message>
        <source>No CD player is registered for audio CDs on this desktop.</source>
        <translation>No hay ningún reproductor de CD registrado para CD de audio en este escritorio.</translation>
    </message>
    <message>
        <source>The CD player &quot;%1&quot; could not be started.</source>
        <translation>No se pudo iniciar el reproductor de CD &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails now?</source>
        <translation>¿Reparar ahora las miniaturas de portadas?</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>Reparar miniaturas de portadas</translation>
    </message>
    <message>
        <source>The CDDB server did not answer.</source>
        <translation>El servidor CDDB no respondió.</translation>
    </message>
    <message>
        <source>You have the latest version of the CDDB Control</source>
        <translation>Tiene la versión más reciente de CDDB Control</translation>
    </message>
    <message>
        <source>A newer version of the CDDB control is available. Would you like to update it now?</source>
        <translation>Hay una versión más reciente de CDDB Control. ¿Desea actualizarla ahora?</translation>
    </message>
    <message>
        <source>If you choose &apos;Yes&apos;, Music Almanac will shutdown for the upgrade.</source>
        <translation>Si elige «Sí», Music Almanac se cerrará para la actualización.</translation>
    </message>
    <message>
        <source>No album is on loan.</source>
        <translation>Ningún álbum está prestado.</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Archivo no encontrado:</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>The cover picture of the selected album</source>
        <translation>La imagen de portada del álbum seleccionado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Cover / Notes</source>
        <translation>Portada / Notas</translation>
    </message>
    <message>
        <source>CDDB Music Browser</source>
        <translation>Navegador musical CDDB</translation>
    </message>
</context>
<context>
    <name>TfmMainBase</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>About Music Almanac</source>
        <translation>Acerca de Music Almanac</translation>
    </message>
</context>
<context>
    <name>TfmMp3Explorer</name>
    <message>
        <source>Create &amp;New Album</source>
        <translation>Crear álbum &amp;nuevo</translation>
    </message>
    <message>
        <source>Create New Album from Current Audio File List (Ctrl+N)</source>
        <translation>Crear un álbum nuevo a partir de la lista actual de archivos de audio (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>Play selected audio file</source>
        <translation>Reproducir el archivo de audio seleccionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show &amp;Flat List</source>
        <translation>&amp;Lista plana</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found</source>
        <translation>No se encontró la carpeta «%1»</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>No se encontró el archivo:</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection.</source>
        <translation>Se añadió el álbum «%1» a la colección.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was made from this folder a moment ago. Make another album of it?</source>
        <translation>El álbum «%1» se acaba de crear a partir de esta carpeta. ¿Desea crear otro álbum con ella?</translation>
    </message>
    <message>
        <source>Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer</source>
        <translation>Carpetas de audio (MP3, FLAC, Ogg, Opus, M4A...) - Explorador MP3</translation>
    </message>
    <message>
        <source>These files and folders are left out: their names are not valid UTF-8.
</source>
        <translation>Se omiten estos archivos y carpetas: sus nombres no son UTF-8 válido.
</translation>
    </message>
</context>
<context>
    <name>TfmPrefs</name>
    <message>
        <source>CD-ROM drive used for scanning CDs:</source>
        <translation>Unidad de CD-ROM para analizar los CD:</translation>
    </message>
    <message>
        <source>Show &quot;In Collection&quot; Indicator in Tree</source>
        <translation>Mostrar el indicador «En la colección» en el árbol</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>Ca&amp;rpetas</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Cover Picture Files</source>
        <translation>Carpeta base de las imágenes de &amp;portadas</translation>
    </message>
    <message>
        <source>Select a base folder for cover files</source>
        <translation>Seleccione una carpeta base para las portadas</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Lyrics Files</source>
        <translation>Carpeta base de los archivos de &amp;letras</translation>
    </message>
    <message>
        <source>Select a base folder for lyrics files</source>
        <translation>Seleccione una carpeta base para las letras</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Audio Files</source>
        <translation>Carpeta base de los archivos de &amp;audio</translation>
    </message>
    <message>
        <source>Select a base folder for audio files.</source>
        <translation>Seleccione una carpeta base para los archivos de audio.</translation>
    </message>
    <message>
        <source>&amp;Windows Directory (where CdPlayer.ini is kept)</source>
        <translation>Directorio de &amp;Windows (donde está CdPlayer.ini)</translation>
    </message>
    <message>
        <source>Select the Windows directory</source>
        <translation>Seleccione el directorio de Windows</translation>
    </message>
    <message>
        <source>The Wine prefix&apos;s drive_c/windows</source>
        <translation>drive_c/windows del prefijo de Wine</translation>
    </message>
    <message>
        <source>CD &amp;Valet Database Folder</source>
        <translation>Carpeta de la base de datos de CD &amp;Valet</translation>
    </message>
    <message>
        <source>Select the folder of the CD Valet database</source>
        <translation>Seleccione la carpeta de la base de datos de CD Valet</translation>
    </message>
    <message>
        <source>The folder CD Valet&apos;s registry entry names</source>
        <translation>La carpeta que indica la entrada del registro de CD Valet</translation>
    </message>
    <message>
        <source>%1 (virtual drive in %2)</source>
        <translation>%1 (unidad virtual en %2)</translation>
    </message>
    <message>
        <source>Select the file of a virtual drive</source>
        <translation>Seleccione el archivo de una unidad virtual</translation>
    </message>
    <message>
        <source>Virtual drives (*.txt *.toc);;All files (*)</source>
        <translation>Unidades virtuales (*.txt *.toc);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Virtual drive...</source>
        <translation>Unidad virtual...</translation>
    </message>
</context>
<context>
    <name>TfmPrefsBase</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>Ask for confirmation ...</source>
        <translation>Pedir confirmación ...</translation>
    </message>
    <message>
        <source>when removing items.</source>
        <translation>al eliminar elementos.</translation>
    </message>
    <message>
        <source>when cancelling in data entry screens.</source>
        <translation>al cancelar en las pantallas de edición.</translation>
    </message>
    <message>
        <source>Show &amp;Sort Names for Lookup Items</source>
        <translation>Mostrar nombres de &amp;orden de los valores</translation>
    </message>
    <message>
        <source>&amp;Auto Increment Index</source>
        <translation>Incrementar el índice &amp;automáticamente</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Idioma (desde el próximo inicio):</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>&amp;Backups</source>
        <translation>&amp;Copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Keep a backup copy of the collection file before each save</source>
        <translation>Conser&amp;var una copia de seguridad del archivo de colección antes de cada guardado</translation>
    </message>
    <message>
        <source>Backup f&amp;older (empty for the program&apos;s own):</source>
        <translation>Carp&amp;eta de las copias (vacía para la del programa):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Select a folder for backup copies</source>
        <translation>Seleccione una carpeta para las copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Saves kept, newest first:</source>
        <translation>Guardados que &amp;se conservan, los más recientes primero:</translation>
    </message>
    <message>
        <source>Then one copy a &amp;day, for days:</source>
        <translation>Después una copia al &amp;día, durante (días):</translation>
    </message>
    <message>
        <source>Then one copy a &amp;month, for months:</source>
        <translation>Después una copia &amp;mensual, durante (meses):</translation>
    </message>
    <message>
        <source>At most %1 copies of each collection are kept.</source>
        <translation>Se conservan como máximo %1 copias de cada colección.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Preview of report &quot;%1&quot;</source>
        <translation>Vista previa del informe «%1»</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TfmPrintAlbums</name>
    <message>
        <source>Field Name</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Field Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Print Albums</source>
        <translation>Imprimir álbumes</translation>
    </message>
    <message>
        <source>Show Album Name Header</source>
        <translation>Nombre del álbum como encabezado</translation>
    </message>
    <message>
        <source>Show Cover And Comments</source>
        <translation>Portada y comentarios</translation>
    </message>
    <message>
        <source>Start Each Album On New Page</source>
        <translation>Cada álbum en página nueva</translation>
    </message>
    <message>
        <source>Album Fields...</source>
        <translation>Campos de álbum...</translation>
    </message>
    <message>
        <source>Track Fields...</source>
        <translation>Campos de pista...</translation>
    </message>
    <message>
        <source>Album Field Layout</source>
        <translation>Disposición de campos de álbum</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>En columna</translation>
    </message>
    <message>
        <source>Tabular</source>
        <translation>En tabla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Album Fields</source>
        <translation>Campos de álbum</translation>
    </message>
    <message>
        <source>Track Fields</source>
        <translation>Campos de pista</translation>
    </message>
    <message>
        <source>&amp;Album Fields...</source>
        <translation>Campos de á&amp;lbum...</translation>
    </message>
    <message>
        <source>&amp;Track Fields...</source>
        <translation>Campos de pis&amp;ta...</translation>
    </message>
    <message>
        <source>for Album Report</source>
        <translation>para el informe de álbumes</translation>
    </message>
</context>
<context>
    <name>TfmPrintListBase</name>
    <message>
        <source>Print List</source>
        <translation>Imprimir lista</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>&amp;Título del informe</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>V&amp;ertical</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Row S&amp;hading</source>
        <translation>Sombreado de &amp;filas</translation>
    </message>
    <message>
        <source>Hide Repeating Sort Val&amp;ues</source>
        <translation>Oc&amp;ultar valores de orden repetidos</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>&amp;Ancho de columna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>&amp;Columnas...</translation>
    </message>
    <message>
        <source>&amp;Sort Order...</source>
        <translation>&amp;Orden...</translation>
    </message>
    <message>
        <source>&amp;Fit Columns to Text</source>
        <translation>A&amp;justar columnas al texto</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Right click Report Title or List to change fonts</source>
        <translation>Haga clic derecho en el título del informe o en la lista para cambiar las fuentes</translation>
    </message>
    <message>
        <source>&amp;List Font...</source>
        <translation>Fuente de la &amp;lista...</translation>
    </message>
    <message>
        <source>&amp;Title Font...</source>
        <translation>Fuente del &amp;título...</translation>
    </message>
    <message>
        <source>for List Report</source>
        <translation>para el informe de lista</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfmReleaseSearch</name>
    <message>
        <source>Add Album from the Web</source>
        <translation>Añadir álbum desde la web</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>Número de catálogo</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>Artista y título</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>Buscar &amp;por:</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Ediciones</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>The cover picture of the selected release</source>
        <translation>La portada de la edición seleccionada</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>digits, or scan the barcode</source>
        <translation>dígitos, o escanee el código de barras</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>artista</translation>
    </message>
    <message>
        <source>catalogue number</source>
        <translation>número de catálogo</translation>
    </message>
    <message>
        <source>No release found.</source>
        <translation>No se encontró ninguna edición.</translation>
    </message>
    <message>
        <source>Found one release.</source>
        <translation>Se encontró una edición.</translation>
    </message>
    <message>
        <source>Found %1 releases.</source>
        <translation>Se encontraron %1 ediciones.</translation>
    </message>
</context>
<context>
    <name>TfmSelectFieldsBase</name>
    <message>
        <source>Available Fields:</source>
        <translation>Campos disponibles:</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Selected Fields:</source>
        <translation>Campos seleccionados:</translation>
    </message>
    <message>
        <source>Selected Fields</source>
        <translation>Campos seleccionados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Drag and drop to add fields, remove fields or change the field order</source>
        <translation>Arrastre y suelte para añadir o quitar campos o cambiar su orden</translation>
    </message>
</context>
<context>
    <name>TfmShowHint</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Tip: Adding a new value is also possible by typing it directly into the field. It will be added automatically to  the lookup list.</source>
        <translation>Consejo: también puede añadir un valor nuevo escribiéndolo directamente en el campo. Se añadirá automáticamente a la lista de valores.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Your music, catalogued</source>
        <translation>Su música, catalogada</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Loading the collection...</source>
        <translation>Cargando la colección...</translation>
    </message>
</context>
<context>
    <name>TfmStats</name>
    <message>
        <source>&amp;Album View</source>
        <translation>&amp;Vista de álbumes</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Vista de álbumes</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>Vista de pis&amp;tas</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Vista de pistas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
</context>
<context>
    <name>TfmStatsBase</name>
    <message>
        <source>Save as Image</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Seleccionar lista de valores</translation>
    </message>
    <message>
        <source>Order by Count</source>
        <translation>Por cantidad</translation>
    </message>
    <message>
        <source>Order by Name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation>Guardar como i&amp;magen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Chart Page</source>
        <translation>Página del gráfico</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Lista de valores: %1</translation>
    </message>
    <message>
        <source>No item has a value of &quot;%1&quot;.</source>
        <translation>Ningún elemento tiene un valor de «%1».</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Nr Items in database: %1</source>
        <translation>Elementos en la base de datos: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the chart as a PDF file instead?</source>
        <translation>No hay ninguna impresora instalada. ¿Desea guardar el gráfico como archivo PDF?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;SVG Images (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>TfmTrack</name>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;Wave Files (*.wav);;All Files (*)</source>
        <translation>Archivos MP3 (*.mp3);;Archivos Real Audio (*.ra *.rmx);;Archivos Liquid Audio (*.lqt);;Archivos de música a2b (*.mes);;Archivos Wave (*.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Clear Disc IDs</source>
        <translation>Borrar los ID de disco</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Personal / User Defined</source>
        <translation>Personal / Personalizado</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>Género secundario</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Comentarios</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>Archivo de letra</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>¿Seguro que desea descartar los cambios de este elemento?</translation>
    </message>
    <message>
        <source>[Not a text file]</source>
        <translation>[No es un archivo de texto]</translation>
    </message>
    <message>
        <source>[File not found]</source>
        <translation>[Archivo no encontrado]</translation>
    </message>
    <message>
        <source>Create Lyrics File</source>
        <translation>Crear archivo de letra</translation>
    </message>
    <message>
        <source>Error creating file &quot;%1&quot;</source>
        <translation>Error al crear el archivo «%1»</translation>
    </message>
    <message>
        <source>Open Lyrics File</source>
        <translation>Abrir archivo de letra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file</source>
        <translation>«%1» no es un archivo de texto</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Abrir archivo de audio</translation>
    </message>
    <message>
        <source>File not found:
%1</source>
        <translation>Archivo no encontrado:
%1</translation>
    </message>
</context>
<context>
    <name>TitleLayout</name>
    <message>
        <source>Artist %1 Title %2</source>
        <translation>Artista %1 Título %2</translation>
    </message>
    <message>
        <source>Title %1 Artist %2</source>
        <translation>Título %1 Artista %2</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Change Folder Field</source>
        <translation>Cambiar el campo de carpetas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+F)</source>
        <translation>Búsqueda rápida (Ctrl+F)</translation>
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
        <translation>Logotipo</translation>
    </message>
</context>
<context>
    <name>ToolbarMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Logo</source>
        <translation>&amp;Logotipo</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>&amp;Restablecer barra de herramientas</translation>
    </message>
    <message>
        <source>Reset Default Toolbar</source>
        <translation>Restablecer la barra de herramientas predeterminada</translation>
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
        <translation>Añadir discos: %1</translation>
    </message>
    <message>
        <source>Add Header(s): %1</source>
        <translation>Añadir encabezados: %1</translation>
    </message>
    <message>
        <source>Add Track(s): %1</source>
        <translation>Añadir pistas: %1</translation>
    </message>
    <message>
        <source>Add Subtrack(s): %1</source>
        <translation>Añadir subpistas: %1</translation>
    </message>
    <message>
        <source>Edit Header %1: %2</source>
        <translation>Editar encabezado %1: %2</translation>
    </message>
    <message>
        <source>Edit Disc %1: %2</source>
        <translation>Editar disco %1: %2</translation>
    </message>
    <message>
        <source>Edit Subtrack %1: %2</source>
        <translation>Editar subpista %1: %2</translation>
    </message>
    <message>
        <source>Edit Track %1: %2</source>
        <translation>Editar pista %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be run as a program and is not opened</source>
        <translation>«%1» podría ejecutarse como programa y no se abre</translation>
    </message>
</context>
<context>
    <name>TrpAlbums</name>
    <message>
        <source>Album Report</source>
        <translation>Informe de álbumes</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>&amp;Icons/Thumbnails</source>
        <translation>&amp;Iconos/Miniaturas</translation>
    </message>
    <message>
        <source>Icons/Thumbnails</source>
        <translation>Iconos/Miniaturas</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>&amp;Columnas...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Sort Order...</source>
        <translation>Ordenación...</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Show Empty Folders</source>
        <translation>Mostrar carpetas vacías</translation>
    </message>
    <message>
        <source>&amp;Browse Current List...</source>
        <translation>&amp;Recorrer la lista actual...</translation>
    </message>
    <message>
        <source>&amp;Album View</source>
        <translation>&amp;Vista de álbumes</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>Vista de álbumes</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>Vista de &amp;pistas</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>Vista de pistas</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>Carp&amp;etas</translation>
    </message>
    <message>
        <source>T&amp;oolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Sin carpetas</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>Carpetas: %1</translation>
    </message>
</context>
</TS>
