<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TTableImportPage</name>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>De eerste rij &amp;benoemt de kolommen</translation>
    </message>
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
</TS>
