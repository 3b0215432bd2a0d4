<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TTableImportPage</name>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>最初の行を列名として使う(&amp;N)</translation>
    </message>
    <message>
        <source>One row is one album</source>
        <translation>1 行を 1 アルバムとする</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>1 行を 1 トラックとする</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>日、月、年 (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>月、日、年 (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>年、月、日 (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1～5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1～10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>シート(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>区切り文字(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>行(&amp;R):</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>日付(&amp;A):</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>評価(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>列の割り当て(&amp;C):</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>最初の行</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>列 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
