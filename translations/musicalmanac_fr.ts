<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TTableImportPage</name>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>La première ligne &amp;nomme les colonnes</translation>
    </message>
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
        <translation>&amp;Séparateur :</translation>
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
</TS>
