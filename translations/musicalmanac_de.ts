<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TTableImportPage</name>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>Die erste Zeile &amp;benennt die Spalten</translation>
    </message>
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
</TS>
