<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlbumEditing</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>「%1」は有効な金額ではありません</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 is wrong (it should be %3). The barcode is kept as typed; please check it against the sleeve.</source>
        <translation>%1 バーコード %2 のチェックディジットが正しくありません (正しくは %3)。バーコードは入力どおりに保存されます。ジャケットと照合してください。</translation>
    </message>
    <message>
        <source>The barcode %1 is already in the collection: %2</source>
        <translation>バーコード %1 はすでにコレクションにあります: %2</translation>
    </message>
    <message>
        <source>Edit Album</source>
        <translation>アルバムの編集</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>アルバムの追加</translation>
    </message>
    <message>
        <source>Edit Album: %1</source>
        <translation>アルバムの編集: %1</translation>
    </message>
    <message>
        <source>Add Album: %1</source>
        <translation>アルバムの追加: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read</source>
        <translation>ファイル「%1」を読み込めません</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>有効なコレクションではありません</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>バックアップ「%1」は読み込めるコレクションではありません: %2</translation>
    </message>
</context>
<context>
    <name>BarcodeStack</name>
    <message>
        <source>In your collection: %1</source>
        <translation>コレクションにあります: %1</translation>
    </message>
    <message>
        <source>On your wanted list: %1</source>
        <translation>欲しいものリストにあります: %1</translation>
    </message>
    <message>
        <source>Not in your collection.</source>
        <translation>コレクションにはありません。</translation>
    </message>
    <message>
        <source>The check digit of this %1 is wrong (it should be %2).</source>
        <translation>この %1 のチェックディジットが正しくありません（正しくは %2 です）。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>ファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 KiB; a list of barcodes is much smaller.</source>
        <translation>ファイル「%1」は %2 KiB を超えています。バーコードの一覧はずっと小さいはずです。</translation>
    </message>
    <message>
        <source>Not looked up</source>
        <translation>未検索</translation>
    </message>
    <message>
        <source>Not a barcode</source>
        <translation>バーコードではありません</translation>
    </message>
    <message>
        <source>%1 releases</source>
        <translation>%1 件のリリース</translation>
    </message>
    <message>
        <source>No release found</source>
        <translation>リリースが見つかりません</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>見つかりました: %1</translation>
    </message>
    <message>
        <source>Looking up %1 of %2: %3</source>
        <translation>検索中 %1 / %2: %3</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>読み込み中 %1 / %2: %3</translation>
    </message>
    <message>
        <source>Cancelled; no album was added.</source>
        <translation>キャンセルしました。アルバムは追加されていません。</translation>
    </message>
    <message>
        <source>The release of %1 could not be read: %2</source>
        <translation>%1 のリリースを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 件見つかりました</translation>
    </message>
    <message>
        <source>%1 with several releases</source>
        <translation>%1 件は複数のリリースあり</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 件見つかりません</translation>
    </message>
    <message>
        <source>%1 in your collection</source>
        <translation>%1 件はコレクションにあります</translation>
    </message>
    <message>
        <source>%1 not a barcode</source>
        <translation>%1 件はバーコードではありません</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 件失敗</translation>
    </message>
    <message>
        <source>%1 not looked up</source>
        <translation>%1 件未検索</translation>
    </message>
    <message>
        <source>1 barcode</source>
        <translation>バーコード 1 件</translation>
    </message>
    <message>
        <source>%1 barcodes</source>
        <translation>バーコード %1 件</translation>
    </message>
    <message>
        <source>(%1 more left out: at most %2 at once)</source>
        <translation>（さらに %1 件を省略しました。一度に最大 %2 件です）</translation>
    </message>
</context>
<context>
    <name>CDDBMenu</name>
    <message>
        <source>&amp;Add Album by Scanning and Querying...</source>
        <translation>スキャンと照会でアルバムを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add New Album By Scanning and Querying the CDDB</source>
        <translation>スキャンして CDDB に照会し、新しいアルバムを追加</translation>
    </message>
    <message>
        <source>&amp;Batch Scanning and Querying...</source>
        <translation>一括スキャンと照会(&amp;B)...</translation>
    </message>
    <message>
        <source>Batch Scanning and Querying</source>
        <translation>一括スキャンと照会</translation>
    </message>
    <message>
        <source>&amp;Submit Current Album...</source>
        <translation>現在のアルバムを送信(&amp;S)...</translation>
    </message>
    <message>
        <source>Submit Current Album to CDDB</source>
        <translation>現在のアルバムを CDDB に送信</translation>
    </message>
    <message>
        <source>Start CD &amp;Player</source>
        <translation>CD プレーヤーを起動(&amp;P)</translation>
    </message>
    <message>
        <source>Start CD Player</source>
        <translation>CD プレーヤーを起動</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>設定(&amp;E)...</translation>
    </message>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB の設定</translation>
    </message>
    <message>
        <source>CDDB Server Status...</source>
        <translation>CDDB サーバーの状態...</translation>
    </message>
    <message>
        <source>Show Cddb Server Status</source>
        <translation>CDDB サーバーの状態を表示</translation>
    </message>
    <message>
        <source>CDDB The #1 CD Info Source...</source>
        <translation>CDDB — CD 情報の No.1 ソース...</translation>
    </message>
    <message>
        <source>Go to CDDB Website</source>
        <translation>CDDB の Web サイトへ移動</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>About CDDB Control</source>
        <translation>CDDB Control について</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>更新を確認...</translation>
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
        <translation>%1 枚のアルバムのインポート</translation>
    </message>
    <message>
        <source>Import of %1 Albums</source>
        <translation>%1 枚のアルバムのインポート</translation>
    </message>
    <message>
        <source>Every album imported from Discogs has its track list.</source>
        <translation>Discogs からインポートしたすべてのアルバムにトラックリストがあります。</translation>
    </message>
    <message>
        <source>Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose it under Folders in the preferences.</source>
        <translation>Music Almanac は CDPLAYER.INI のある Windows フォルダーを見つけられませんでした。設定の［フォルダー］で選択してください。</translation>
    </message>
</context>
<context>
    <name>CdPlayer</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>%1 Albums in database. Export these to the CDValet database now?</source>
        <translation>データベースに %1 枚のアルバムがあります。今すぐ CDValet のデータベースにエクスポートしますか?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Export these to the CDValet database now?</source>
        <translation>リストに %1 枚のアルバムがあります。今すぐ CDValet のデータベースにエクスポートしますか?</translation>
    </message>
    <message>
        <source>%1 Albums in database. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>データベースに %1 枚のアルバムがあります。今すぐ CDPLAYER.INI ファイルにエクスポートしますか?</translation>
    </message>
    <message>
        <source>%1 Albums in list. Do you want to export these to your CDPLAYER.INI file now?</source>
        <translation>リストに %1 枚のアルバムがあります。今すぐ CDPLAYER.INI ファイルにエクスポートしますか?</translation>
    </message>
    <message>
        <source>Imported %1 CDs</source>
        <translation>%1 枚の CD をインポートしました</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already in your Music Almanac database.</source>
        <translation>Music Almanac のデータベースに既にあるため、%1 枚の CD をスキップしました。</translation>
    </message>
    <message>
        <source>Import from MS CD Player</source>
        <translation>MS CD Player からインポート</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>CD をインポートしています...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; を読み取れませんでした
%2</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music Almanac database now?</source>
        <translation>CDPLAYER.INI ファイルに %1 枚の CD が見つかりました。今すぐ Music Almanac のデータベースにインポートしますか?</translation>
    </message>
    <message>
        <source>Export to MS CD Player</source>
        <translation>MS CD Player にエクスポート</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>CD をエクスポートしています...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; に書き込めませんでした
%2</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDPLAYER.INI</source>
        <translation>CDPLAYER.INI に %1 枚の CD を追加しました</translation>
    </message>
    <message>
        <source>Updated %1 CDs because they were already there</source>
        <translation>既にあったため、%1 枚の CD を更新しました</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they had no valid MS Disc ID</source>
        <translation>有効な MS Disc ID がないため、%1 枚の CD をスキップしました</translation>
    </message>
</context>
<context>
    <name>CdValet</name>
    <message>
        <source>The CDValet database cannot be locked: Music Almanac may not write to the folder &quot;%1&quot;.</source>
        <translation>CDValet のデータベースをロックできません。Music Almanac はフォルダー &quot;%1&quot; に書き込めません。</translation>
    </message>
    <message>
        <source>Another application is currently using the CDValet database.</source>
        <translation>別のアプリケーションが CDValet のデータベースを使用中です。</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this machine.</source>
        <translation>このコンピューターで CDValet アプリケーションが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Music Almanac could not find the CDValet application on this system.</source>
        <translation>このシステムで CDValet アプリケーションが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>ファイル &quot;%1&quot; は %2 MB を超えています。</translation>
    </message>
    <message>
        <source>CDValet database is empty</source>
        <translation>CDValet のデータベースは空です</translation>
    </message>
    <message>
        <source>Error reading CDValet database
%1</source>
        <translation>CDValet のデータベースの読み取りエラー
%1</translation>
    </message>
    <message>
        <source>Import from CDValet</source>
        <translation>CDValet からインポート</translation>
    </message>
    <message>
        <source>Importing CDs...</source>
        <translation>CD をインポートしています...</translation>
    </message>
    <message>
        <source>%1 CDs found in your CDValet database. Do you want to import these into your Music Almanac database now?</source>
        <translation>CDValet のデータベースに %1 枚の CD が見つかりました。今すぐ Music Almanac のデータベースにインポートしますか?</translation>
    </message>
    <message>
        <source>Error reading CDValet database</source>
        <translation>CDValet のデータベースの読み取りエラー</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because their records in the CDValet database are damaged.</source>
        <translation>CDValet のデータベースのレコードが壊れているため、%1 枚の CD をスキップしました。</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;
%2</source>
        <translation>&quot;%1&quot; に書き込めませんでした
%2</translation>
    </message>
    <message>
        <source>Export to CDValet</source>
        <translation>CDValet にエクスポート</translation>
    </message>
    <message>
        <source>Exporting CDs...</source>
        <translation>CD をエクスポートしています...</translation>
    </message>
    <message>
        <source>Added %1 CDs to CDValet database</source>
        <translation>CDValet のデータベースに %1 枚の CD を追加しました</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they were already there</source>
        <translation>既にあったため、%1 枚の CD をスキップしました</translation>
    </message>
    <message>
        <source>Skipped %1 CDs because they did not have the necessary scan info</source>
        <translation>必要なスキャン情報がないため、%1 枚の CD をスキップしました</translation>
    </message>
</context>
<context>
    <name>Cddb2Info</name>
    <message>
        <source>The fetched cover picture cannot be read.</source>
        <translation>取得したジャケット画像を読み込めません。</translation>
    </message>
    <message>
        <source>The covers folder %1 cannot be created.</source>
        <translation>ジャケットフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The covers folder holds too many covers of release %1.</source>
        <translation>ジャケットフォルダーにリリース %1 のジャケットが多すぎます。</translation>
    </message>
    <message>
        <source>The cover picture could not be written to %1: %2</source>
        <translation>ジャケット画像を %1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>CddbWindow</name>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>CddbControl.dll の初期化中にエラーが発生しました。この問題を解決するには Music Almanac を再インストールしてください。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Display Title</source>
        <translation>表示タイトル</translation>
    </message>
    <message>
        <source>Sort Title</source>
        <translation>並べ替え用タイトル</translation>
    </message>
    <message>
        <source>The</source>
        <translation>冠詞</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>An image is 1 to %1 pixels a side</source>
        <translation>画像の一辺は 1～%1 ピクセルです</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>CollectorDesk</name>
    <message>
        <source>Name the person the album is lent to</source>
        <translation>アルバムの貸出先を入力してください</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>Load Error!</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Change Field Names</source>
        <translation>フィールド名の変更</translation>
    </message>
</context>
<context>
    <name>Discogs</name>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (%2 行目)</translation>
    </message>
    <message>
        <source>A field is longer than %1 characters</source>
        <translation>フィールドが %1 文字を超えています</translation>
    </message>
    <message>
        <source>A record has more than %1 fields</source>
        <translation>レコードのフィールドが %1 個を超えています</translation>
    </message>
    <message>
        <source>The text has more than %1 records</source>
        <translation>テキストのレコードが %1 件を超えています</translation>
    </message>
    <message>
        <source>The text ends inside a quoted field</source>
        <translation>引用符で囲まれたフィールドの途中でテキストが終わっています</translation>
    </message>
    <message>
        <source>Imported %1 wanted albums</source>
        <translation>欲しいものリストのアルバムを %1 枚インポートしました</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>アルバムを %1 枚インポートしました</translation>
    </message>
    <message>
        <source>Skipped %1 albums because they were already in your Music Almanac database.</source>
        <translation>Music Almanac のデータベースに既にあるため、%1 枚のアルバムをスキップしました。</translation>
    </message>
    <message>
        <source>Skipped %1 albums that your Music Almanac database holds already from elsewhere (same catalogue number and title).</source>
        <translation>Music Almanac のデータベースに別の経路で既にある (カタログ番号とタイトルが同じ) %1 枚のアルバムをスキップしました。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from it.</source>
        <translation>ファイル &quot;%1&quot; には列 %2 がないため、アルバムにはその値が入りません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no column %2, so the albums get no value from them.</source>
        <translation>ファイル &quot;%1&quot; には列 %2 がないため、アルバムにはそれらの値が入りません。</translation>
    </message>
    <message>
        <source>Columns it has that the import does not know: %1 (a re-saved export may name a column otherwise; rename it to the name above).</source>
        <translation>インポートが認識しない列: %1 (保存し直したエクスポートでは列名が異なることがあります。上記の名前に変更してください)。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MiB.</source>
        <translation>ファイル &quot;%1&quot; は %2 MiB を超えています。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as CSV: %2.</source>
        <translation>ファイル &quot;%1&quot; を CSV として読み取れません: %2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Discogs collection or wantlist export: it has no Artist and Title columns.</source>
        <translation>ファイル &quot;%1&quot; は Discogs のコレクションやウォントリストのエクスポートではありません。Artist 列と Title 列がありません。</translation>
    </message>
    <message>
        <source>Import the file anyway?</source>
        <translation>それでもファイルをインポートしますか?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 releases of the file are already in your database (an album with the same catalogue number and title):</source>
        <translation>ファイルの %1 件のリリースは既にデータベースにあります (カタログ番号とタイトルが同じアルバム):</translation>
    </message>
    <message>
        <source>Do you still want to add them as new albums?</source>
        <translation>それでも新しいアルバムとして追加しますか?</translation>
    </message>
    <message>
        <source>Importing the Discogs wantlist</source>
        <translation>Discogs のウォントリストをインポートしています</translation>
    </message>
    <message>
        <source>Importing the Discogs collection</source>
        <translation>Discogs のコレクションをインポートしています</translation>
    </message>
    <message>
        <source>%1 - %2 (album %3)</source>
        <translation>%1 - %2 (アルバム %3)</translation>
    </message>
    <message>
        <source>%1 of the releases imported are on your wanted list as well; you may set those albums&apos; status or delete them:</source>
        <translation>インポートしたリリースのうち %1 件は欲しいものリストにもあります。それらのアルバムのステータスを変更するか、削除してください:</translation>
    </message>
    <message>
        <source>Completed %1 albums from MusicBrainz</source>
        <translation>MusicBrainz から %1 枚のアルバムを補完しました</translation>
    </message>
    <message>
        <source>%1 albums were not found:</source>
        <translation>%1 枚のアルバムが見つかりませんでした:</translation>
    </message>
    <message>
        <source>%1 albums were left as they are because their release is already in your database:</source>
        <translation>リリースが既にデータベースにあるため、%1 枚のアルバムはそのままにしました:</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>中止しました: %1</translation>
    </message>
    <message>
        <source>%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is asked once a second, so this takes about %2 seconds.</source>
        <translation>%1 枚のアルバムにはまだトラックリストがありません。今すぐ MusicBrainz から補完しますか? MusicBrainz への問い合わせは 1 秒に 1 回なので、約 %2 秒かかります。</translation>
    </message>
    <message>
        <source>The release of &quot;%1&quot; is already in your database as album %2 &quot;%3&quot;, do you still want to complete it as a second copy?</source>
        <translation>&quot;%1&quot; のリリースは既にアルバム %2 &quot;%3&quot; としてデータベースにあります。それでも 2 枚目として補完しますか?</translation>
    </message>
    <message>
        <source>Completing albums from MusicBrainz</source>
        <translation>MusicBrainz からアルバムを補完しています</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2/%3)</translation>
    </message>
</context>
<context>
    <name>ECdScanner</name>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty.</source>
        <translation>Music Almanac は CD-ROM ドライブから読み込めません。ドライブが開いているか、空の可能性があります。</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program.</source>
        <translation>CD-ROM ドライブは別のプログラムが使用中のため、Music Almanac は読み込めません。</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive.</source>
        <translation>Music Almanac は CD-ROM ドライブから読み込めません。</translation>
    </message>
    <message>
        <source>Music Almanac cannot read from the CD-ROM drive: %1</source>
        <translation>Music Almanac は CD-ROM ドライブから読み込めません: %1</translation>
    </message>
    <message>
        <source>The CD has no tracks.</source>
        <translation>CD にトラックがありません。</translation>
    </message>
    <message>
        <source>The CD&apos;s table of contents is not valid.</source>
        <translation>CD の目次（TOC）が正しくありません。</translation>
    </message>
    <message>
        <source>the virtual drive file &quot;%1&quot; does not exist.</source>
        <translation>仮想ドライブのファイル「%1」が存在しません。</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the Last Change</source>
        <translation>最後の変更を元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the Change Undone</source>
        <translation>元に戻した変更をやり直す</translation>
    </message>
    <message>
        <source>&amp;Add Item...</source>
        <translation>項目を追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>新しい項目を追加</translation>
    </message>
    <message>
        <source>&amp;Edit Item...</source>
        <translation>項目を編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>選択した項目を編集</translation>
    </message>
    <message>
        <source>&amp;Duplicate Item...</source>
        <translation>項目を複製(&amp;D)...</translation>
    </message>
    <message>
        <source>Duplicate Selected Item</source>
        <translation>選択した項目を複製</translation>
    </message>
    <message>
        <source>&amp;Remove Item...</source>
        <translation>項目を削除(&amp;R)...</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Lists...</source>
        <translation>選択リストを編集(&amp;L)...</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>選択リストを編集</translation>
    </message>
    <message>
        <source>Edit &amp;Lookup Item...</source>
        <translation>選択リストの項目を編集(&amp;L)...</translation>
    </message>
    <message>
        <source>Edit Lookup Item</source>
        <translation>選択リストの項目を編集</translation>
    </message>
    <message>
        <source>&amp;Field Defaults...</source>
        <translation>フィールドの既定値(&amp;F)...</translation>
    </message>
    <message>
        <source>Change Default Field Values</source>
        <translation>フィールドの既定値を変更</translation>
    </message>
    <message>
        <source>Field &amp;Names...</source>
        <translation>フィールド名(&amp;N)...</translation>
    </message>
    <message>
        <source>Change Field Names</source>
        <translation>フィールド名を変更</translation>
    </message>
    <message>
        <source>Re-Assign &amp;Index fields...</source>
        <translation>インデックスフィールドを再割り当て(&amp;I)...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all items</source>
        <translation>すべての項目のインデックスフィールドを再割り当て</translation>
    </message>
    <message>
        <source>&amp;Add Album...</source>
        <translation>アルバムを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add New Album</source>
        <translation>新しいアルバムを追加</translation>
    </message>
    <message>
        <source>&amp;Edit Album...</source>
        <translation>アルバムを編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Edit Selected Album</source>
        <translation>選択したアルバムを編集</translation>
    </message>
    <message>
        <source>&amp;Duplicate Album...</source>
        <translation>アルバムを複製(&amp;D)...</translation>
    </message>
    <message>
        <source>Duplicate Selected Album</source>
        <translation>選択したアルバムを複製</translation>
    </message>
    <message>
        <source>&amp;Remove Album...</source>
        <translation>アルバムを削除(&amp;R)...</translation>
    </message>
    <message>
        <source>Remove Selected Album</source>
        <translation>選択したアルバムを削除</translation>
    </message>
    <message>
        <source>Re-Assign Album &amp;Index fields...</source>
        <translation>アルバムのインデックスフィールドを再割り当て(&amp;I)...</translation>
    </message>
    <message>
        <source>Re-Assign the Index fields of all Albums</source>
        <translation>すべてのアルバムのインデックスフィールドを再割り当て</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>複製(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
</context>
<context>
    <name>FieldEditors</name>
    <message>
        <source>&quot;%1&quot; is not a valid currency value</source>
        <translation>「%1」は有効な金額ではありません</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>新しいコレクション</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>コレクションを開く</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>コレクションを保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save Collection As...</source>
        <translation>名前を付けてコレクションを保存...</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>バックアップから復元(&amp;B)...</translation>
    </message>
    <message>
        <source>Restore the Collection from a Backup Copy</source>
        <translation>バックアップからコレクションを復元</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>設定(&amp;F)...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>統計(&amp;T)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Add Album from the &amp;Web...</source>
        <translation>Web からアルバムを追加(&amp;W)...</translation>
    </message>
    <message>
        <source>Add New Album by Barcode, Catalogue Number or Name from MusicBrainz</source>
        <translation>バーコード、カタログ番号、または名前で MusicBrainz から新しいアルバムを追加</translation>
    </message>
    <message>
        <source>Add Albums from a Stack of Bar&amp;codes...</source>
        <translation>バーコードの束からアルバムを追加(&amp;C)...</translation>
    </message>
    <message>
        <source>Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen</source>
        <translation>多数のバーコードを MusicBrainz で一度に検索し、選んだアルバムを追加</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails...</source>
        <translation>ジャケットのサムネイルを修復...</translation>
    </message>
    <message>
        <source>Repair Cover Thumnails</source>
        <translation>ジャケットのサムネイルを修復</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Import From</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export To</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>統計(&amp;T)...</translation>
    </message>
</context>
<context>
    <name>Gcstar</name>
    <message>
        <source>the collection&apos;s folder cannot be read</source>
        <translation>コレクションのフォルダーを読み取れません</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 bytes</source>
        <translation>ジャケット &quot;%1&quot; が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not beside the collection file</source>
        <translation>ジャケット &quot;%1&quot; がコレクションファイルと同じ場所にありません</translation>
    </message>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>XML ファイルではありません (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>is not a GCstar collection</source>
        <translation>GCstar のコレクションではありません</translation>
    </message>
    <message>
        <source>is a GCstar collection of %1: only music collections (GCmusics) can be imported</source>
        <translation>GCstar の %1 のコレクションです。インポートできるのは音楽コレクション (GCmusics) だけです</translation>
    </message>
    <message>
        <source>Only the first %1 items are read.</source>
        <translation>最初の %1 件の項目だけを読み込みます。</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%2 文字を超える %1 個の値を切り詰めました</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>読み取り上限を超える %1 個の要素を除外しました</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>読み取れません (%1、%2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the items before it are read.</source>
        <translation>ファイルは %1 で壊れています (%2)。それより前の項目を読み込みます。</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not read</source>
        <translation>ジャケット &quot;%1&quot; は読み込まれません</translation>
    </message>
    <message>
        <source>%1 tracks; those after the first %2 are left out</source>
        <translation>%1 トラックあります。最初の %2 トラックより後は除外されます</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>&quot;%2&quot; の長さ &quot;%1&quot; は長さではありません</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>GCstar Collection</source>
        <translation>GCstar のコレクション</translation>
    </message>
    <message>
        <source>GCstar collections (*.gcs)</source>
        <translation>GCstar のコレクション (*.gcs)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser could be started to show the help. Open this file in a browser:
%1</source>
        <translation>ヘルプを表示する Web ブラウザーを起動できませんでした。このファイルをブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <source>About Quirlbeckworks Music Almanac %1</source>
        <translation>Quirlbeckworks Music Almanac %1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>A catalogue of your music collection: albums, discs and tracks, with the artists, labels and genres they share.</source>
        <translation>音楽コレクションのカタログです。アルバム、ディスク、トラックと、それらに共通するアーティスト、レーベル、ジャンルを管理します。</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>Open the manual in your browser</source>
        <translation>ブラウザーでマニュアルを開く</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>よくある質問(&amp;F)</translation>
    </message>
    <message>
        <source>Open the FAQ list in your browser</source>
        <translation>ブラウザーで FAQ を開く</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The source holds no albums.</source>
        <translation>ソースにアルバムがありません。</translation>
    </message>
    <message>
        <source>Discogs Collection</source>
        <translation>Discogs コレクション</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>Rows imported before are skipped when the file is imported.</source>
        <translation>以前にインポートした行は、インポート時にスキップされます。</translation>
    </message>
    <message>
        <source>CDs the collection holds already are skipped when they are imported.</source>
        <translation>コレクションにすでにある CD は、インポート時にスキップされます。</translation>
    </message>
    <message>
        <source>CD Player Catalogue</source>
        <translation>CD プレーヤーのカタログ</translation>
    </message>
    <message>
        <source>CD Player Catalogues (*.ini);;All Files (*)</source>
        <translation>CD プレーヤーのカタログ (*.ini);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>CD Valet Database</source>
        <translation>CD Valet データベース</translation>
    </message>
    <message>
        <source>CD Valet Databases (CDValet.toc);;All Files (*)</source>
        <translation>CD Valet データベース (CDValet.toc);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Other Collection</source>
        <translation>その他のコレクション</translation>
    </message>
    <message>
        <source>Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)</source>
        <translation>音楽コレクション (*.mua);;QoR Music 3.x ファイル (*.qor);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>アルバム %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; cannot be read: %2</source>
        <translation>ジャケット「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is larger than %2 MiB</source>
        <translation>ジャケット「%1」が %2 MiB を超えています</translation>
    </message>
    <message>
        <source>the cover is no picture that can be read</source>
        <translation>ジャケットが読み込める画像ではありません</translation>
    </message>
    <message>
        <source>the covers folder %1 cannot be created</source>
        <translation>ジャケットフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the covers folder holds too many covers of album %1</source>
        <translation>ジャケットフォルダーにアルバム %1 のジャケットが多すぎます</translation>
    </message>
    <message>
        <source>the cover could not be written to %1: %2</source>
        <translation>ジャケットを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no value of field %1 can be imported</source>
        <translation>フィールド %1 の値はインポートできません</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>値が %1 文字を超えています</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 は日付ではありません</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 は金額ではありません</translation>
    </message>
    <message>
        <source>%1 is not a rating from 0 to 100</source>
        <translation>%1 は 0 から 100 の評価ではありません</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not Yes or No</source>
        <translation>%1 は「Yes」でも「No」でもありません</translation>
    </message>
    <message>
        <source>%1 is not AAD, ADD, DAD, DDD or N/A</source>
        <translation>%1 は AAD、ADD、DAD、DDD、N/A のいずれでもありません</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>トラック %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportExportMenu</name>
    <message>
        <source>&amp;Current List...</source>
        <translation>現在のリスト(&amp;C)...</translation>
    </message>
    <message>
        <source>All &amp;Items...</source>
        <translation>すべての項目(&amp;I)...</translation>
    </message>
    <message>
        <source>Other &amp;Collection...</source>
        <translation>他のコレクション(&amp;C)...</translation>
    </message>
    <message>
        <source>Import Other Collection</source>
        <translation>他のコレクションをインポート</translation>
    </message>
    <message>
        <source>&amp;Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...</source>
        <translation>オーディオフォルダー (MP3, FLAC, Ogg, Opus, M4A...)(&amp;A)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>オーディオファイルのフォルダーからアルバムを作成: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;CDPLAYER.INI...</source>
        <translation>&amp;CDPLAYER.INI...</translation>
    </message>
    <message>
        <source>&amp;All Albums...</source>
        <translation>すべてのアルバム(&amp;A)...</translation>
    </message>
    <message>
        <source>CD&amp;Valet...</source>
        <translation>CD&amp;Valet...</translation>
    </message>
    <message>
        <source>&amp;Discogs Collection (CSV)...</source>
        <translation>Discogs コレクション (CSV)(&amp;D)...</translation>
    </message>
    <message>
        <source>Import a Discogs Collection Export</source>
        <translation>Discogs コレクションのエクスポートをインポート</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet...</source>
        <translation>スプレッドシート(&amp;S)...</translation>
    </message>
    <message>
        <source>Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)</source>
        <translation>スプレッドシート (CSV, TSV, ODS, XLSX) からアルバムをインポート</translation>
    </message>
    <message>
        <source>&amp;Tellico Collection...</source>
        <translation>Tellico コレクション(&amp;T)...</translation>
    </message>
    <message>
        <source>Import a Tellico Music Collection</source>
        <translation>Tellico の音楽コレクションをインポート</translation>
    </message>
    <message>
        <source>&amp;GCstar Collection...</source>
        <translation>GCstar コレクション(&amp;G)...</translation>
    </message>
    <message>
        <source>Import a GCstar Music Collection</source>
        <translation>GCstar の音楽コレクションをインポート</translation>
    </message>
    <message>
        <source>Complete from &amp;MusicBrainz...</source>
        <translation>MusicBrainz から補完(&amp;M)...</translation>
    </message>
    <message>
        <source>Complete the Albums Imported from Discogs from MusicBrainz</source>
        <translation>Discogs からインポートしたアルバムを MusicBrainz で補完</translation>
    </message>
    <message>
        <source>All &amp;Tracks...</source>
        <translation>すべてのトラック(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Pocket Catalogue (Web)...</source>
        <translation>ポケットカタログ (Web)(&amp;P)...</translation>
    </message>
    <message>
        <source>Export the Albums as a Web Page for a Phone</source>
        <translation>アルバムを携帯電話用の Web ページとしてエクスポート</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>All &amp;Albums...</source>
        <translation>すべてのアルバム(&amp;A)...</translation>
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
        <translation>%1 に貸出中</translation>
    </message>
    <message>
        <source>On loan to %1, due %3</source>
        <translation>%1 に貸出中、返却期限 %3</translation>
    </message>
    <message>
        <source>On loan to %1 since %2</source>
        <translation>%2 から %1 に貸出中</translation>
    </message>
    <message>
        <source>On loan to %1 since %2, due %3</source>
        <translation>%2 から %1 に貸出中、返却期限 %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1</source>
        <translation>%4 から期限切れ: %1 に貸出中</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1, due %3</source>
        <translation>%4 から期限切れ: %1 に貸出中、返却期限 %3</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2</source>
        <translation>%4 から期限切れ: %2 から %1 に貸出中</translation>
    </message>
    <message>
        <source>Overdue since %4: on loan to %1 since %2, due %3</source>
        <translation>%4 から期限切れ: %2 から %1 に貸出中、返却期限 %3</translation>
    </message>
    <message>
        <source>On your wanted list</source>
        <translation>欲しいものリストにあります</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>注文済み</translation>
    </message>
    <message>
        <source>Lend %1</source>
        <translation>%1 を貸し出す</translation>
    </message>
    <message>
        <source>Lend %1 albums: %2</source>
        <translation>%1 枚のアルバムを貸し出す: %2</translation>
    </message>
    <message>
        <source>Name the person the albums are lent to.</source>
        <translation>アルバムの貸出先を入力してください。</translation>
    </message>
    <message>
        <source>Give the day the albums are due back.</source>
        <translation>アルバムの返却期限を入力してください。</translation>
    </message>
    <message>
        <source>The due date %1 lies before the day of lending %2.</source>
        <translation>返却期限 %1 が貸出日 %2 より前です。</translation>
    </message>
    <message>
        <source>Lend %1 Albums</source>
        <translation>%1 枚のアルバムを貸し出す</translation>
    </message>
    <message>
        <source>Return %1 Albums</source>
        <translation>%1 枚のアルバムを返却</translation>
    </message>
</context>
<context>
    <name>LoansMenu</name>
    <message>
        <source>&amp;Lend...</source>
        <translation>貸し出す(&amp;L)...</translation>
    </message>
    <message>
        <source>Lend the Selected Albums</source>
        <translation>選択したアルバムを貸し出す</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>返却(&amp;R)</translation>
    </message>
    <message>
        <source>Take Back the Selected Albums from Loan</source>
        <translation>選択したアルバムの返却を受け付ける</translation>
    </message>
    <message>
        <source>&amp;Print Loans List...</source>
        <translation>貸出リストを印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the Albums on Loan, Overdue First</source>
        <translation>貸出中のアルバムを印刷 (期限切れを先頭に)</translation>
    </message>
    <message>
        <source>Le&amp;nd...</source>
        <translation>貸し出す(&amp;N)...</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>返却(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MP3Menu</name>
    <message>
        <source>&amp;MP3 Explorer (Audio Folders)...</source>
        <translation>MP3 エクスプローラー (オーディオフォルダー)(&amp;M)...</translation>
    </message>
    <message>
        <source>Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</source>
        <translation>オーディオファイルのフォルダーからアルバムを作成: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF</translation>
    </message>
    <message>
        <source>&amp;Play Audio File</source>
        <translation>オーディオファイルを再生(&amp;P)</translation>
    </message>
    <message>
        <source>Play Audio File Associated with Current Track</source>
        <translation>現在のトラックに関連付けられたオーディオファイルを再生</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>貸出(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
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
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>The service&apos;s answer is larger than 4 MiB.</source>
        <translation>サービスの応答が 4 MiB を超えています。</translation>
    </message>
    <message>
        <source>The service&apos;s answer is nested too deeply.</source>
        <translation>サービスの応答の入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The service&apos;s answer is no JSON object (%1 at byte %2).</source>
        <translation>サービスの応答が JSON オブジェクトではありません（バイト %2 で %1）。</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>サービスの応答にリリースの一覧がありません。</translation>
    </message>
</context>
<context>
    <name>MusicBrowser</name>
    <message>
        <source>The first disc of this album has no disc id (no table of contents): there is nothing to look up.</source>
        <translation>このアルバムの最初のディスクにはディスク ID (目次) がないため、検索できません。</translation>
    </message>
    <message>
        <source>Looking up the disc information...</source>
        <translation>ディスク情報を検索しています...</translation>
    </message>
    <message>
        <source>The disc database knows no disc with this table of contents.</source>
        <translation>ディスクデータベースにこの目次のディスクはありません。</translation>
    </message>
    <message>
        <source>The disc information could not be looked up:
%1</source>
        <translation>ディスク情報を検索できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Current &amp;List...</source>
        <translation>現在のリスト(&amp;L)...</translation>
    </message>
    <message>
        <source>Print List Report of Current List</source>
        <translation>現在のリストの一覧レポートを印刷</translation>
    </message>
    <message>
        <source>&amp;Entire Collection...</source>
        <translation>コレクション全体(&amp;E)...</translation>
    </message>
    <message>
        <source>Print List Report of Entire Collection...</source>
        <translation>コレクション全体の一覧レポートを印刷...</translation>
    </message>
    <message>
        <source>List Report of Current &amp;List...</source>
        <translation>現在のリストの一覧レポート(&amp;L)...</translation>
    </message>
    <message>
        <source>List Report of &amp;All Albums...</source>
        <translation>すべてのアルバムの一覧レポート(&amp;A)...</translation>
    </message>
    <message>
        <source>Album Report of Current &amp;List...</source>
        <translation>現在のリストのアルバムレポート(&amp;L)...</translation>
    </message>
    <message>
        <source>Print Album Report of Current List...</source>
        <translation>現在のリストのアルバムレポートを印刷...</translation>
    </message>
    <message>
        <source>Album Report of &amp;All Albums...</source>
        <translation>すべてのアルバムのアルバムレポート(&amp;A)...</translation>
    </message>
    <message>
        <source>Print Album Report of All Albums...</source>
        <translation>すべてのアルバムのアルバムレポートを印刷...</translation>
    </message>
    <message>
        <source>Album Report of &amp;Selected Album...</source>
        <translation>選択したアルバムのアルバムレポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Print Album Report of Selected Album...</source>
        <translation>選択したアルバムのアルバムレポートを印刷...</translation>
    </message>
    <message>
        <source>Print Album Report of &amp;Selected Album...</source>
        <translation>選択したアルバムのアルバムレポートを印刷(&amp;S)...</translation>
    </message>
    <message>
        <source>Print Current &amp;List...</source>
        <translation>現在のリストを印刷(&amp;L)...</translation>
    </message>
</context>
<context>
    <name>ReleaseSearch</name>
    <message>
        <source>A barcode is 6 to 20 digits.</source>
        <translation>バーコードは 6～20 桁の数字です。</translation>
    </message>
    <message>
        <source>Type a catalogue number.</source>
        <translation>カタログ番号を入力してください。</translation>
    </message>
    <message>
        <source>Type an artist or a title.</source>
        <translation>アーティストかタイトルを入力してください。</translation>
    </message>
    <message>
        <source>The service&apos;s answer has no list of releases.</source>
        <translation>サービスの応答にリリースの一覧がありません。</translation>
    </message>
    <message>
        <source>The service&apos;s answer holds no release.</source>
        <translation>サービスの応答にリリースが含まれていません。</translation>
    </message>
    <message>
        <source>Disc %1 lists %2 tracks, but MusicBrainz gave none of them; the disc is left empty.</source>
        <translation>ディスク %1 には %2 トラックがあるはずですが、MusicBrainz からは 1 つも得られませんでした。ディスクは空のままです。</translation>
    </message>
    <message>
        <source>Accessing MusicBrainz</source>
        <translation>MusicBrainz にアクセス中</translation>
    </message>
    <message>
        <source>A search is running already.</source>
        <translation>検索はすでに実行中です。</translation>
    </message>
    <message>
        <source>The MusicBrainz address &quot;%1&quot; or the Cover Art Archive address &quot;%2&quot; is not usable.</source>
        <translation>MusicBrainz のアドレス「%1」または Cover Art Archive のアドレス「%2」は使用できません。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Reading the release...</source>
        <translation>リリースを読み込み中...</translation>
    </message>
    <message>
        <source>Fetching the cover...</source>
        <translation>ジャケットを取得中...</translation>
    </message>
    <message>
        <source>This release is already in your database, do you still want to add it as a new Album?</source>
        <translation>このリリースはすでにデータベースにあります。それでも新しいアルバムとして追加しますか?</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>This report has been created with %1 %2, %3</source>
        <translation>このレポートは %1 %2 で作成されました。%3</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>印刷するものがありません。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>「%1」に書き込めません。</translation>
    </message>
</context>
<context>
    <name>SearchMenu</name>
    <message>
        <source>Set &amp;Filter...</source>
        <translation>フィルターを設定(&amp;F)...</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>フィルターを設定</translation>
    </message>
    <message>
        <source>Filter &amp;On/Off</source>
        <translation>フィルターのオン/オフ(&amp;O)</translation>
    </message>
    <message>
        <source>Filter On/Off</source>
        <translation>フィルターのオン/オフ</translation>
    </message>
    <message>
        <source>Find &amp;CD By Scanning...</source>
        <translation>スキャンして CD を検索(&amp;C)...</translation>
    </message>
    <message>
        <source>Find a CD by scanning by placing it in your CD-ROM drive</source>
        <translation>CD-ROM ドライブに入れた CD をスキャンして検索</translation>
    </message>
    <message>
        <source>On &amp;Loan</source>
        <translation>貸出中(&amp;L)</translation>
    </message>
    <message>
        <source>Show the Albums on Loan</source>
        <translation>貸出中のアルバムを表示</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>期限切れ(&amp;O)</translation>
    </message>
    <message>
        <source>Show the Albums past Their Due Date</source>
        <translation>返却期限を過ぎたアルバムを表示</translation>
    </message>
    <message>
        <source>&amp;Wanted</source>
        <translation>欲しいもの(&amp;W)</translation>
    </message>
    <message>
        <source>Show the Wanted Albums</source>
        <translation>欲しいアルバムを表示</translation>
    </message>
    <message>
        <source>&amp;Ready Filters</source>
        <translation>定義済みフィルター(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Number of items per %1</source>
        <translation>%1 ごとの項目数</translation>
    </message>
    <message>
        <source># Albums</source>
        <translation>アルバム数</translation>
    </message>
    <message>
        <source># Discs</source>
        <translation>ディスク数</translation>
    </message>
    <message>
        <source># Tracks</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <source>Avg # Tracks per Album</source>
        <translation>アルバムあたりの平均トラック数</translation>
    </message>
    <message>
        <source>Avg # Tracks per Disc</source>
        <translation>ディスクあたりの平均トラック数</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>合計の長さ</translation>
    </message>
    <message>
        <source>%1 hours, %2 minutes, %3 seconds</source>
        <translation>%1 時間 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>Avg Album Length</source>
        <translation>アルバムの平均の長さ</translation>
    </message>
    <message>
        <source>Avg Disc Length</source>
        <translation>ディスクの平均の長さ</translation>
    </message>
    <message>
        <source>Avg Track Length</source>
        <translation>トラックの平均の長さ</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>価格の合計</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>評価額の合計</translation>
    </message>
    <message>
        <source>Total: %1 Tracks</source>
        <translation>合計: %1 トラック</translation>
    </message>
    <message>
        <source>Total: %1 Albums</source>
        <translation>合計: %1 アルバム</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>TBackupKeeper</name>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>there is not enough free space in &quot;%1&quot;</source>
        <translation>「%1」の空き容量が不足しています</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>No backup copy of &quot;%1&quot; could be kept in &quot;%2&quot;: %3.

The collection itself is saved. Backups start again as soon as the folder can be written; this is not reported again until then.</source>
        <translation>「%1」のバックアップを「%2」に保存できませんでした: %3。

コレクション自体は保存されています。フォルダーに書き込めるようになるとバックアップが再開されます。それまでこのメッセージは再表示されません。</translation>
    </message>
    <message>
        <source>The backup and the collection are the same file</source>
        <translation>バックアップとコレクションが同じファイルです</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read</source>
        <translation>バックアップ「%1」を読み込めません</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; as it is now could not be kept as a backup (%2); nothing was restored</source>
        <translation>コレクション「%1」の現在の状態をバックアップできませんでした (%2)。何も復元されていません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>ファイル「%1」を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TBarChart</name>
    <message>
        <source>No values to show</source>
        <translation>表示する値がありません</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>The chart cannot be printed on this device</source>
        <translation>このデバイスではグラフを印刷できません</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>TBrowseList</name>
    <message>
        <source>Item %1 of %2</source>
        <translation>%2 件中 %1 件目</translation>
    </message>
</context>
<context>
    <name>TCDDB2</name>
    <message>
        <source>A comma was found in the Name of the Disc Artist. The CDDB requires
that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>ディスクのアーティスト名にカンマがあります。CDDB では、
アーティスト名を CD ジャケットの表記どおりに送信する必要があります。
</translation>
    </message>
    <message>
        <source>A comma was found in the Display Name of one of the Track Artists. The CDDB
requires that Artist names are submitted exactly as they appear on the CD cover.
</source>
        <translation>トラックのアーティストの表示名にカンマがあります。CDDB では、
アーティスト名を CD ジャケットの表記どおりに送信する必要があります。
</translation>
    </message>
    <message>
        <source>Do not submit names in inverted form, such as &quot;Hollow, Mara&quot; or &quot;Lanterns, The&quot;.
Only continue if you are sure all artist names are in the correct format.
If not, please use the Edit Lookup List screen (Edit menu) to correct it.
Continue?</source>
        <translation>「Hollow, Mara」や「Lanterns, The」のような倒置した名前は送信しないでください。
すべてのアーティスト名が正しい形式であると確信できる場合のみ続行してください。
そうでない場合は、選択リストの編集画面（編集メニュー）で修正してください。
続行しますか?</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Query cancelled.</source>
        <translation>照会をキャンセルしました。</translation>
    </message>
    <message>
        <source>You have not registered for the CDDB service yet, please use the CDDB Settings screen to register</source>
        <translation>CDDB サービスにまだ登録していません。CDDB 設定画面で登録してください</translation>
    </message>
    <message>
        <source>OLE Exception, error reported by CDDB :</source>
        <translation>OLE 例外、CDDB が報告したエラー:</translation>
    </message>
    <message>
        <source>Command Result Error, error reported by CDDB:</source>
        <translation>コマンド結果エラー、CDDB が報告したエラー:</translation>
    </message>
    <message>
        <source>CDDB Control not installed correctly</source>
        <translation>CDDB コントロールが正しくインストールされていません</translation>
    </message>
    <message>
        <source>CDDB Control not initialized yet.</source>
        <translation>CDDB コントロールはまだ初期化されていません。</translation>
    </message>
    <message>
        <source>Connecting to the server ...</source>
        <translation>サーバーに接続中 ...</translation>
    </message>
    <message>
        <source>Sending data ...</source>
        <translation>データを送信中 ...</translation>
    </message>
    <message>
        <source>Receiving data ...</source>
        <translation>データを受信中 ...</translation>
    </message>
    <message>
        <source>Command cancelled.</source>
        <translation>コマンドをキャンセルしました。</translation>
    </message>
    <message>
        <source>Waiting for data ...</source>
        <translation>データを待機中 ...</translation>
    </message>
    <message>
        <source>Command completed.</source>
        <translation>コマンドが完了しました。</translation>
    </message>
    <message>
        <source>Looking up disc...</source>
        <translation>ディスクを検索中...</translation>
    </message>
    <message>
        <source>Looking up disc %1 of %2 ...</source>
        <translation>ディスク %1 / %2 を検索中 ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 (%3 - %4) ...</source>
        <translation>一致 %1 / %2 を取得中 (%3 - %4) ...</translation>
    </message>
    <message>
        <source>Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...</source>
        <translation>ディスク %3 / %4 の一致 %1 / %2 を取得中 (%5 - %6) ...</translation>
    </message>
    <message>
        <source>Accessing %1 for CD information</source>
        <translation>CD 情報を得るため %1 にアクセス中</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to the lookup</source>
        <translation>検索に対する予期しない応答 %1</translation>
    </message>
    <message>
        <source>the disc database offered %1 matches, of which the first %2 are kept</source>
        <translation>ディスクデータベースは %1 件の一致を返しました。最初の %2 件を保持します</translation>
    </message>
    <message>
        <source>CD not found in %1</source>
        <translation>%1 に CD が見つかりません</translation>
    </message>
    <message>
        <source>Found one exact match in MusicBrainz</source>
        <translation>MusicBrainz で完全一致が 1 件見つかりました</translation>
    </message>
    <message>
        <source>Found one exact match</source>
        <translation>完全一致が 1 件見つかりました</translation>
    </message>
    <message>
        <source>Found 1 match in MusicBrainz</source>
        <translation>MusicBrainz で 1 件の一致が見つかりました</translation>
    </message>
    <message>
        <source>Found 1 match</source>
        <translation>1 件の一致が見つかりました</translation>
    </message>
    <message>
        <source>Found %1 matches in MusicBrainz</source>
        <translation>MusicBrainz で %1 件の一致が見つかりました</translation>
    </message>
    <message>
        <source>Found %1 matches</source>
        <translation>%1 件の一致が見つかりました</translation>
    </message>
    <message>
        <source>Submitting CD information to CDDB</source>
        <translation>CD 情報を CDDB に送信中</translation>
    </message>
    <message>
        <source>Sending disc info ...</source>
        <translation>ディスク情報を送信中 ...</translation>
    </message>
    <message>
        <source>Retrieving Genre List from CDDB</source>
        <translation>CDDB からジャンル一覧を取得中</translation>
    </message>
    <message>
        <source>Retrieving Genre List...</source>
        <translation>ジャンル一覧を取得中...</translation>
    </message>
    <message>
        <source>Disc Title cannot be empty</source>
        <translation>ディスクのタイトルは空にできません</translation>
    </message>
    <message>
        <source>Disc Artist cannot be empty</source>
        <translation>ディスクのアーティストは空にできません</translation>
    </message>
    <message>
        <source>Name of Disc Artist not in correct format</source>
        <translation>ディスクのアーティスト名の形式が正しくありません</translation>
    </message>
    <message>
        <source>Track count does not match CD.</source>
        <translation>トラック数が CD と一致しません。</translation>
    </message>
    <message>
        <source>Track list does not match CD.</source>
        <translation>トラック一覧が CD と一致しません。</translation>
    </message>
    <message>
        <source>Display Name of Track Artist not in correct format</source>
        <translation>トラックのアーティストの表示名の形式が正しくありません</translation>
    </message>
    <message>
        <source>No track titles.</source>
        <translation>トラックのタイトルがありません。</translation>
    </message>
    <message>
        <source>Submit this disc to CDDB?</source>
        <translation>このディスクを CDDB に送信しますか?</translation>
    </message>
    <message>
        <source>Category: %1, disc id %2, revision %3</source>
        <translation>カテゴリ: %1、ディスク ID %2、リビジョン %3</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>年: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>ジャンル: %1</translation>
    </message>
    <message>
        <source>Label: %1, catalogue number %2</source>
        <translation>レーベル: %1、カタログ番号 %2</translation>
    </message>
    <message>
        <source>MusicBrainz release %1, disc id %2</source>
        <translation>MusicBrainz リリース %1、ディスク ID %2</translation>
    </message>
</context>
<context>
    <name>TCdScanner</name>
    <message>
        <source>No CD-ROM drive found.</source>
        <translation>CD-ROM ドライブが見つかりません。</translation>
    </message>
    <message>
        <source>Without one, a virtual drive can stand in: a text file holding the track starts and the lead-out in frames (&quot;150 17912 34077 241322&quot;), chosen under Preferences, &quot;Virtual drive...&quot;.</source>
        <translation>ドライブがない場合は仮想ドライブで代用できます。トラックの開始位置とリードアウトをフレーム単位で記したテキストファイル（「150 17912 34077 241322」）を、設定の「Virtual drive...」で選択してください。</translation>
    </message>
</context>
<context>
    <name>TConditionLookupList</name>
    <message>
        <source>Mint (M)</source>
        <translation>ミント (M)</translation>
    </message>
    <message>
        <source>Near Mint (NM or M-)</source>
        <translation>ニアミント (NM または M-)</translation>
    </message>
    <message>
        <source>Very Good Plus (VG+)</source>
        <translation>ベリーグッドプラス (VG+)</translation>
    </message>
    <message>
        <source>Very Good (VG)</source>
        <translation>ベリーグッド (VG)</translation>
    </message>
    <message>
        <source>Good Plus (G+)</source>
        <translation>グッドプラス (G+)</translation>
    </message>
    <message>
        <source>Good (G)</source>
        <translation>グッド (G)</translation>
    </message>
    <message>
        <source>Fair (F)</source>
        <translation>フェア (F)</translation>
    </message>
    <message>
        <source>Poor (P)</source>
        <translation>プア (P)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>汎用スリーブ</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>スリーブなし</translation>
    </message>
</context>
<context>
    <name>TCryptWriter</name>
    <message>
        <source>Write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Text too long to be stored</source>
        <translation>テキストが長すぎて保存できません</translation>
    </message>
</context>
<context>
    <name>TDataField</name>
    <message>
        <source>MS ID</source>
        <translation>MS ID</translation>
    </message>
    <message>
        <source>CDDB ID</source>
        <translation>CDDB ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Title Sort</source>
        <translation>タイトル(並べ替え)</translation>
    </message>
    <message>
        <source>Title The</source>
        <translation>タイトル(冠詞)</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>ソリスト</translation>
    </message>
    <message>
        <source>LabelNumber</source>
        <translation>レーベル番号</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Artist/Composer</source>
        <translation>演奏者/作曲者</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>指揮者</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>オーケストラ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>レーベル</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>ソングライター</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Nr. Discs</source>
        <translation>ディスク数</translation>
    </message>
    <message>
        <source>Nr. Tracks</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <source>CDDB Revision</source>
        <translation>CDDB リビジョン</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>コレクション内</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>レア</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>歌詞ファイル</translation>
    </message>
    <message>
        <source>Cover File</source>
        <translation>ジャケットファイル</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>ツアー名</translation>
    </message>
    <message>
        <source>A/D</source>
        <translation>A/D</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>プロデューサー</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>エンジニア</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>RecordingDate</source>
        <translation>録音日</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>購入店</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>PurchaseDate</source>
        <translation>購入日</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>アルバム選択リスト1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>アルバム選択リスト2</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>アルバムテキスト1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>アルバムテキスト2</translation>
    </message>
    <message>
        <source>Track Text1</source>
        <translation>トラックテキスト1</translation>
    </message>
    <message>
        <source>Track Lookup1</source>
        <translation>トラック選択リスト1</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>アルバム名</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>アルバムタイトル</translation>
    </message>
    <message>
        <source>Album Index</source>
        <translation>アルバムインデックス</translation>
    </message>
    <message>
        <source>Disc Index</source>
        <translation>ディスクインデックス</translation>
    </message>
    <message>
        <source>Album ID</source>
        <translation>アルバムID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>貸出先</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>貸出日</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>返却期限</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>メディアの状態</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>スリーブの状態</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>評価日</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>リリース詳細</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
</context>
<context>
    <name>TDiscDbControl</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is cut short.</source>
        <translation>サーバーの応答が途中で切れています。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB.</source>
        <translation>サーバーの応答が %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>MusicBrainz knows no release %1.</source>
        <translation>MusicBrainz にはリリース %1 がありません。</translation>
    </message>
    <message>
        <source>MusicBrainz at %1 offers no status command.</source>
        <translation>%1 の MusicBrainz にはステータスコマンドがありません。</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up in MusicBrainz, the open music database, with its web service at
%2
and fetches cover pictures from the Cover Art Archive at
%3

The answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, disc ids) is in the public domain (CC0); other data and the cover pictures have their own licences. See %4

MusicBrainz carries artist sort names (split into name parts), labels, catalogue numbers, per-track artists and release dates. It takes no direct submissions: submitting opens its page for attaching a disc id. The control has no online update.</source>
        <translation>Music Almanac のディスクデータベースコントロール %1

オープンな音楽データベースである MusicBrainz で、次の Web サービスを使ってディスクを検索します:
%2
ジャケット画像は次の Cover Art Archive から取得します:
%3

応答は MusicBrainz から得られます。その中核データ（アーティスト、リリース、トラック、レーベル、ディスク ID）はパブリックドメイン (CC0) です。その他のデータとジャケット画像にはそれぞれのライセンスがあります。詳しくは %4 をご覧ください

MusicBrainz は、アーティストの並べ替え用の名前（名前の各部分に分割）、レーベル、カタログ番号、トラックごとのアーティスト、リリース日を提供します。直接の投稿は受け付けません。投稿すると、ディスク ID を関連付けるページが開きます。このコントロールにはオンライン更新はありません。</translation>
    </message>
    <message>
        <source>Music Almanac&apos;s disc-database control %1

It looks discs up with the CDDB protocol over HTTP at
%2

The protocol carries disc and track titles, artists, year, genre and notes. It does not carry name parts (first name, last name, &quot;The&quot;), sort titles, labels or BPM; those stay empty. The control has no online update.</source>
        <translation>Music Almanac のディスクデータベースコントロール %1

次のアドレスで HTTP 上の CDDB プロトコルを使ってディスクを検索します:
%2

このプロトコルで得られるのは、ディスクとトラックのタイトル、アーティスト、年、ジャンル、メモです。名前の各部分（名、姓、「The」）、並べ替え用タイトル、レーベル、BPM は含まれないため、空のままになります。このコントロールにはオンライン更新はありません。</translation>
    </message>
    <message>
        <source>the disc database returned an empty entry</source>
        <translation>ディスクデータベースが空のエントリーを返しました</translation>
    </message>
</context>
<context>
    <name>TExplorerCommands</name>
    <message>
        <source>QoR Music 3.x files (*.qor)</source>
        <translation>QoR Music 3.x ファイル (*.qor)</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>This collection has not been saved yet. Do you want to save it now?</source>
        <translation>このコレクションはまだ保存されていません。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was opened or saved here.

Reload: show the file as it is now; the change just made here is dropped.
Save As: keep both, saving this collection under another name.
Overwrite: replace the other program&apos;s changes with this collection.</source>
        <translation>ファイル「%1」は、ここで開くか保存した後に別のプログラムによって変更されました。

再読み込み: 現在のファイルを表示します。ここで行った変更は破棄されます。
名前を付けて保存: このコレクションを別の名前で保存し、両方を残します。
上書き: 別のプログラムによる変更をこのコレクションで置き換えます。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>ファイル「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>この項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected entry is part of the album &quot;%1&quot;. Are you sure you want to remove the whole album ?</source>
        <translation>選択した項目はアルバム「%1」の一部です。アルバム全体を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Save Collection</source>
        <translation>コレクションを保存</translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation>コレクションを開く</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直し(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>The steps that could be undone were those of the collection shown before; they are gone</source>
        <translation>元に戻せた操作は以前に表示していたコレクションのものだったため、破棄されました</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%2を %1 件追加</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>%2を %1 件削除</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>ファイル「%1」に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1「%2」</translation>
    </message>
    <message>
        <source>Add %1 &quot;%2&quot;</source>
        <translation>%1「%2」を追加</translation>
    </message>
    <message>
        <source>Edit %1 &quot;%2&quot;</source>
        <translation>%1「%2」を編集</translation>
    </message>
    <message>
        <source>Duplicate %1 &quot;%2&quot;</source>
        <translation>%1「%2」を複製</translation>
    </message>
    <message>
        <source>Delete %1 &quot;%2&quot;</source>
        <translation>%1「%2」を削除</translation>
    </message>
    <message>
        <source>Lend %1 &quot;%2&quot;</source>
        <translation>%1「%2」を貸し出す</translation>
    </message>
    <message>
        <source>Return %1 &quot;%2&quot;</source>
        <translation>%1「%2」を返却</translation>
    </message>
    <message>
        <source>The steps to undo could not be read back; they are gone.</source>
        <translation>元に戻す操作を読み戻せなかったため、破棄されました。</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source> for Index sequence</source>
        <translation> (インデックス順)</translation>
    </message>
    <message>
        <source>Re-Assign Index</source>
        <translation>インデックスを再割り当て</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>%2 %1 件のインポート</translation>
    </message>
    <message>
        <source>for Album Lists</source>
        <translation>アルバムリスト用</translation>
    </message>
    <message>
        <source>for Disc/Header/Track Lists</source>
        <translation>ディスク/見出し/トラックリスト用</translation>
    </message>
    <message>
        <source>Edit Lookup Lists</source>
        <translation>選択リストを編集</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
</context>
<context>
    <name>TExplorerDrop</name>
    <message>
        <source>&amp;Add %1 &quot;%2&quot;</source>
        <translation>%1「%2」を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace %1 &quot;%2&quot; by &quot;%3&quot;</source>
        <translation>%1「%2」を「%3」で置き換え(&amp;R)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 values of %3, the most it can take. Replace one of them instead.</source>
        <translation>「%1」には既に %3 の値が %2 個あり、これ以上追加できません。代わりにいずれかを置き換えてください。</translation>
    </message>
    <message>
        <source>Drag %1 to &quot;%2&quot;</source>
        <translation>%1 を「%2」へドラッグ</translation>
    </message>
    <message>
        <source>Move Disc to %1</source>
        <translation>ディスクを %1 へ移動</translation>
    </message>
</context>
<context>
    <name>TExplorerView</name>
    <message>
        <source>[None]</source>
        <translation>[なし]</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 個のオブジェクト</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1 個のグループ</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 個のオブジェクト</translation>
    </message>
    <message>
        <source>%1 Groups</source>
        <translation>%1 個のグループ</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>フィルター: %1</translation>
    </message>
    <message>
        <source>Filter: [None]</source>
        <translation>フィルター: [なし]</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>File %1 already exists, do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Could not create export file: &quot;%1&quot;</source>
        <translation>エクスポートファイルを作成できませんでした: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write export file: &quot;%1&quot;
%2</source>
        <translation>エクスポートファイルに書き込めませんでした: &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1 Items exported to &quot;%2&quot;</source>
        <translation>%1 件を &quot;%2&quot; にエクスポートしました</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>エクスポートしています...</translation>
    </message>
    <message>
        <source>Export to ASCII</source>
        <translation>ASCII にエクスポート</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>HTML にエクスポート</translation>
    </message>
</context>
<context>
    <name>TFieldNameRows</name>
    <message>
        <source>Fieldname &quot;%1&quot; already exists</source>
        <translation>フィールド名「%1」はすでに存在します</translation>
    </message>
</context>
<context>
    <name>TFieldSelection</name>
    <message>
        <source>Sort Field Selection</source>
        <translation>並べ替えフィールドの選択</translation>
    </message>
    <message>
        <source>Column Field Selection</source>
        <translation>列フィールドの選択</translation>
    </message>
</context>
<context>
    <name>TFilterFieldRefList</name>
    <message>
        <source>(&quot;%1&quot; in %2)</source>
        <translation>(%2 に「%1」)</translation>
    </message>
    <message>
        <source>(%1 between %2 and %3)</source>
        <translation>(%1 が %2 から %3)</translation>
    </message>
    <message>
        <source>(%1 at least %2)</source>
        <translation>(%1 が %2 以上)</translation>
    </message>
    <message>
        <source>(%1 at most %2)</source>
        <translation>(%1 が %2 以下)</translation>
    </message>
    <message>
        <source>(%1 is any value)</source>
        <translation>(%1 は任意の値)</translation>
    </message>
    <message>
        <source>&quot; OR &quot;</source>
        <translation>」または「</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>はい または いいえ</translation>
    </message>
    <message>
        <source>(%1 is %2)</source>
        <translation>(%1 は %2)</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[なし]</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> かつ </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> または </translation>
    </message>
</context>
<context>
    <name>TGlobalDataFieldList</name>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>コレクション管理</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>TLookupItemEdit</name>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 はすでにリストにあります。</translation>
    </message>
</context>
<context>
    <name>TLookupListEditor</name>
    <message>
        <source>Sort Name</source>
        <translation>並べ替え名</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>The</source>
        <translation>冠詞</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用数</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>Found and selected %1 unused items. Use &quot;Remove Selected Items (Del)&quot; to remove them from the list.</source>
        <translation>未使用の項目が %1 件見つかり、選択しました。リストから削除するには「選択した項目を削除 (Del)」を使用してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item &quot;%1&quot;?</source>
        <translation>項目「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 selected items?</source>
        <translation>選択した %1 件の項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used by 
&quot;%2&quot;</source>
        <translation>項目
「%1」
は次で使用されているため削除できません:
「%2」</translation>
    </message>
    <message>
        <source>The item
&quot;%1&quot;
can not be removed because it is still used in album
&quot;%2&quot;</source>
        <translation>項目
「%1」
は次のアルバムで使用されているため削除できません:
「%2」</translation>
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
        <translation>読み込めませんでした</translation>
    </message>
    <message>
        <source>%1, %2kbps, %3kHz, %4 channels</source>
        <translation>%1, %2kbps, %3kHz, %4 チャンネル</translation>
    </message>
    <message>
        <source>%1, layer %2, %3kbps, %4kHz, %5</source>
        <translation>%1, レイヤー %2, %3kbps, %4kHz, %5</translation>
    </message>
</context>
<context>
    <name>TMP3Scanner</name>
    <message>
        <source>Counting files... (ESC to cancel)</source>
        <translation>ファイルを数えています... (ESC でキャンセル)</translation>
    </message>
    <message>
        <source>Reading file info... (ESC to cancel)</source>
        <translation>ファイル情報を読み込んでいます... (ESC でキャンセル)</translation>
    </message>
</context>
<context>
    <name>TMarginsGroup</name>
    <message>
        <source>Margins</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>上(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>下(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>ミリメートル(&amp;M)</translation>
    </message>
    <message>
        <source>1/10 &amp;Inches</source>
        <translation>1/10 インチ(&amp;I)</translation>
    </message>
</context>
<context>
    <name>TMp3ExplorerList</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>%1 audio files</source>
        <translation>%1 個のオーディオファイル</translation>
    </message>
    <message>
        <source>%1 audio files (%2 audio files found in subfolders)</source>
        <translation>%1 個のオーディオファイル (サブフォルダーに %2 個)</translation>
    </message>
</context>
<context>
    <name>TMusicExplorerCommands</name>
    <message>
        <source>CD not found in database.</source>
        <translation>CD はデータベースに見つかりません。</translation>
    </message>
    <message>
        <source>CD was found in database, but is not in the current list, because of the current grouping or filter.</source>
        <translation>CD はデータベースに見つかりましたが、現在のグループ化またはフィルターのため、現在のリストにはありません。</translation>
    </message>
    <message>
        <source>Finding a CD by Scanning is only possible in Album View.</source>
        <translation>スキャンによる CD の検索はアルバム表示でのみ可能です。</translation>
    </message>
    <message>
        <source>Do you want Music Almanac to switch to Album View now?</source>
        <translation>Music Almanac を今すぐアルバム表示に切り替えますか?</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>タイトル: %1</translation>
    </message>
    <message>
        <source>Artist: %1</source>
        <translation>アーティスト: %1</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>年: %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>ジャンル: %1</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>ジャケットのサムネイルを修復</translation>
    </message>
    <message>
        <source>Repairing cover thumbnails...</source>
        <translation>ジャケットのサムネイルを修復しています...</translation>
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
        <translation>アルバムはまだありません。追加するには:
ファイル &gt; インポート &gt; オーディオフォルダー: 音楽フォルダー (MP3, FLAC, Ogg, Opus, M4A...) からアルバムを作成します。フォルダーをここにドロップすることもできます
ファイル &gt; Web からアルバムを追加: バーコード、カタログ番号、またはタイトルで追加します
ファイル &gt; インポート &gt; Discogs コレクション: Discogs からエクスポートしたコレクション
編集 &gt; アルバムを追加: 手動で追加します
ファイル &gt; 開く: コレクションファイル</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
</context>
<context>
    <name>TMusicRoot</name>
    <message>
        <source>Music Collections (*.%1)</source>
        <translation>音楽コレクション (*.%1)</translation>
    </message>
    <message>
        <source>This is not a valid QoR Music 3.x database</source>
        <translation>これは有効な QoR Music 3.x のデータベースではありません</translation>
    </message>
    <message>
        <source>This database was created with QoR Music.
It will be imported into a NEW Music Almanac database now.</source>
        <translation>このデータベースは QoR Music で作成されました。
新しい Music Almanac のデータベースにインポートします。</translation>
    </message>
    <message>
        <source>This is not a valid QoR database</source>
        <translation>これは有効な QoR のデータベースではありません</translation>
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
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>The margins leave no room on the page: the left and right margins take %1 of the page&apos;s width of %2.</source>
        <translation>余白のためにページに印刷できる領域がありません。左右の余白が、ページ幅 %2 のうち %1 を占めています。</translation>
    </message>
    <message>
        <source>The margins leave too little room on the page: the headers and one row need %1, the top and bottom margins leave %2 of the page&apos;s height of %3.</source>
        <translation>余白のためにページの領域が足りません。見出しと 1 行には %1 が必要ですが、上下の余白を除くと、ページの高さ %3 のうち %2 しか残りません。</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>Preparing the report...</source>
        <translation>レポートを準備しています...</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンターを開始できませんでした。</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No printer found on your system; Please install a printer first.</source>
        <translation>システムにプリンターが見つかりません。先にプリンターをインストールしてください。</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>印刷するものがありません。</translation>
    </message>
</context>
<context>
    <name>TRootItem</name>
    <message>
        <source>This is not a Quirlbeckworks database</source>
        <translation>これは Quirlbeckworks のデータベースではありません</translation>
    </message>
    <message>
        <source>This is not a %1 database, please use Quirlbeckworks %2 to open this database</source>
        <translation>これは %1 のデータベースではありません。Quirlbeckworks %2 で開いてください</translation>
    </message>
    <message>
        <source>This collection was written by a newer version of Music Almanac</source>
        <translation>このコレクションは新しいバージョンの Music Almanac で書かれています</translation>
    </message>
    <message>
        <source>This is not a valid collection</source>
        <translation>これは有効なコレクションではありません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>ファイル「%1」が見つかりません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>ファイル「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>ファイル「%1」を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TScanDiscList</name>
    <message>
        <source>The batch list &quot;%1&quot; is damaged</source>
        <translation>一括リスト「%1」は破損しています</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read (%2)</source>
        <translation>一括リスト「%1」を読み込めませんでした (%2)</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; is larger than a batch list can be</source>
        <translation>一括リスト「%1」は一括リストとして大きすぎます</translation>
    </message>
    <message>
        <source>%1. It was kept as &quot;%2&quot;, and the batch list starts empty.</source>
        <translation>%1。「%2」として保存しました。一括リストは空の状態から始まります。</translation>
    </message>
    <message>
        <source>%1, and the batch list starts empty; the file is not replaced when the list is saved.</source>
        <translation>%1。一括リストは空の状態から始まります。リストを保存してもファイルは置き換えられません。</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be read, so it is not replaced.</source>
        <translation>一括リスト「%1」を読み込めなかったため、置き換えません。</translation>
    </message>
    <message>
        <source>The batch list &quot;%1&quot; could not be written: %2</source>
        <translation>一括リスト「%1」を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; is read only</source>
        <translation>設定ファイル「%1」は読み取り専用です</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>設定ファイル「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>TStatusLookupList</name>
    <message>
        <source>In collection</source>
        <translation>コレクション内</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>欲しいもの</translation>
    </message>
    <message>
        <source>On order</source>
        <translation>注文済み</translation>
    </message>
    <message>
        <source>For sale</source>
        <translation>売却予定</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>手放し済み</translation>
    </message>
</context>
<context>
    <name>TTableImportPage</name>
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
    <message>
        <source>Guess</source>
        <translation>自動判別</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>縦棒</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>The &amp;first row names the columns</source>
        <translation>最初の行を列名として使う(&amp;F)</translation>
    </message>
</context>
<context>
    <name>TTrackTreeModel</name>
    <message>
        <source>Are you sure you want to remove this header?</source>
        <translation>この見出しを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this disc?</source>
        <translation>このディスクを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this subtrack?</source>
        <translation>このサブトラックを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this track?</source>
        <translation>このトラックを削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TWebExport</name>
    <message>
        <source>The page file %1 is missing from the program</source>
        <translation>プログラムにページファイル %1 がありません</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a pocket catalogue already. Replace it?</source>
        <translation>フォルダー &quot;%1&quot; には既にポケットカタログがあります。置き換えますか?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds other files. Choose an empty folder or a new name; only a pocket catalogue is ever replaced.</source>
        <translation>フォルダー &quot;%1&quot; には他のファイルがあります。空のフォルダーか新しい名前を選択してください。置き換えられるのはポケットカタログだけです。</translation>
    </message>
    <message>
        <source>Exported %1 albums (%2 covers) to &quot;%3&quot;.</source>
        <translation>%1 枚のアルバム (ジャケット %2 枚) を &quot;%3&quot; にエクスポートしました。</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;</source>
        <translation>&quot;%1&quot; を作成できませんでした</translation>
    </message>
    <message>
        <source>Writing the catalogue...</source>
        <translation>カタログを書き出しています...</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;</source>
        <translation>フォルダー &quot;%1&quot; を作成できませんでした</translation>
    </message>
    <message>
        <source>Could not create a folder beside &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; の隣にフォルダーを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Pocket Catalogue</source>
        <translation>ポケットカタログ</translation>
    </message>
    <message>
        <source>Writing covers...</source>
        <translation>ジャケットを書き出しています...</translation>
    </message>
    <message>
        <source>Could not put the catalogue in place at &quot;%1&quot;: %2</source>
        <translation>カタログを &quot;%1&quot; に配置できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TZipArchive</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>is not a zip archive (%1)</source>
        <translation>ZIP アーカイブではありません (%1)</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>エントリが %1 個を超えています</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>アーカイブが開かれていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the archive</source>
        <translation>&quot;%1&quot; がアーカイブにありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 bytes</source>
        <translation>&quot;%1&quot; は %2 バイトを超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2)</source>
        <translation>&quot;%1&quot; を読み取れません (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2)</source>
        <translation>&quot;%1&quot; は壊れています (%2)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>(not imported)</source>
        <translation>(インポートしない)</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album Title</source>
        <translation>アルバムタイトル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>レーベル</translation>
    </message>
    <message>
        <source>Catalogue Number</source>
        <translation>カタログ番号</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>購入日</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>購入店</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Media Condition</source>
        <translation>メディアの状態</translation>
    </message>
    <message>
        <source>Sleeve Condition</source>
        <translation>スリーブの状態</translation>
    </message>
    <message>
        <source>Loaned To</source>
        <translation>貸出先</translation>
    </message>
    <message>
        <source>Loaned On</source>
        <translation>貸出日</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>返却期限</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>Valued On</source>
        <translation>評価額の算定日</translation>
    </message>
    <message>
        <source>Release Details</source>
        <translation>リリースの詳細</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>録音日</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>プロデューサー</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>エンジニア</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>指揮者</translation>
    </message>
    <message>
        <source>Orchestra</source>
        <translation>オーケストラ</translation>
    </message>
    <message>
        <source>Soloists</source>
        <translation>ソリスト</translation>
    </message>
    <message>
        <source>Tourname</source>
        <translation>ツアー名</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>レア</translation>
    </message>
    <message>
        <source>In Collection</source>
        <translation>コレクション内</translation>
    </message>
    <message>
        <source>Album Text1</source>
        <translation>アルバムテキスト1</translation>
    </message>
    <message>
        <source>Album Text2</source>
        <translation>アルバムテキスト2</translation>
    </message>
    <message>
        <source>Album Lookup1</source>
        <translation>アルバム選択リスト1</translation>
    </message>
    <message>
        <source>Album Lookup2</source>
        <translation>アルバム選択リスト2</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>トラックタイトル</translation>
    </message>
    <message>
        <source>Track Artist</source>
        <translation>トラックアーティスト</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>トラックの長さ</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>トラック番号</translation>
    </message>
    <message>
        <source>Songwriter</source>
        <translation>ソングライター</translation>
    </message>
    <message>
        <source>Disc Number</source>
        <translation>ディスク番号</translation>
    </message>
    <message>
        <source>Disc Title</source>
        <translation>ディスクタイトル</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; lost its digits to the spreadsheet and is left out</source>
        <translation>列「%3」の%1「%2」は表計算ソフトで桁が失われたため除外されます</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a year</source>
        <translation>列「%3」の%1「%2」は年ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a date</source>
        <translation>列「%3」の%1「%2」は日付ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not an amount</source>
        <translation>列「%3」の%1「%2」は金額ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a rating</source>
        <translation>列「%3」の%1「%2」は評価ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a length</source>
        <translation>列「%3」の%1「%2」は長さではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not yes or no</source>
        <translation>列「%3」の%1「%2」は「はい」でも「いいえ」でもありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is not a disc number from 1 to 99</source>
        <translation>列「%3」の%1「%2」は1〜99 のディスク番号ではありません</translation>
    </message>
    <message>
        <source>No column goes to the album title or the artist.</source>
        <translation>アルバムタイトルにもアーティストにも割り当てられた列がありません。</translation>
    </message>
    <message>
        <source>the row has no album title or artist</source>
        <translation>行にアルバムタイトルもアーティストもありません</translation>
    </message>
    <message>
        <source>more than %1 albums</source>
        <translation>アルバムが %1 枚を超えています</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>スプレッドシート</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</source>
        <translation>スプレッドシート (*.csv *.tsv *.tab *.txt *.ods *.xlsx)</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>ファイル %1: %2。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>%2 の %1 行目</translation>
    </message>
    <message>
        <source>holds more than %1 rows</source>
        <translation>%1 行を超えています</translation>
    </message>
    <message>
        <source>holds more than %1 cells</source>
        <translation>セルが %1 個を超えています</translation>
    </message>
    <message>
        <source>has more than %1 columns (line %2)</source>
        <translation>列が %1 個を超えています (%2 行目)</translation>
    </message>
    <message>
        <source>has a value of more than %1 characters (line %2)</source>
        <translation>%1 文字を超える値があります (%2 行目)</translation>
    </message>
    <message>
        <source>ends inside a quoted value (line %1)</source>
        <translation>引用符で囲まれた値の途中で終わっています (%1 行目)</translation>
    </message>
    <message>
        <source>Cells beyond column %1 were left out.</source>
        <translation>%1 列目より後のセルは除外されました。</translation>
    </message>
    <message>
        <source>holds more than %1 characters of text</source>
        <translation>テキストが %1 文字を超えています</translation>
    </message>
    <message>
        <source>has a damaged %1 (%2, line %3)</source>
        <translation>%1 が壊れています (%2、%3 行目)</translation>
    </message>
    <message>
        <source>holds no sheet</source>
        <translation>シートがありません</translation>
    </message>
    <message>
        <source>has no sheet named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; という名前のシートがありません</translation>
    </message>
    <message>
        <source>holds more than %1 shared texts</source>
        <translation>共有テキストが %1 個を超えています</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
    <message>
        <source>is an archive that holds no spreadsheet</source>
        <translation>スプレッドシートを含まないアーカイブです</translation>
    </message>
    <message>
        <source>is not a text table or spreadsheet</source>
        <translation>テキストの表でもスプレッドシートでもありません</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in column &quot;%3&quot; is below zero</source>
        <translation>列「%3」の%1「%2」は0未満です</translation>
    </message>
</context>
<context>
    <name>Tellico</name>
    <message>
        <source>is not an XML file (%1)</source>
        <translation>XML ファイルではありません (%1)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>is not a Tellico collection (its root element is &lt;%1&gt;)</source>
        <translation>Tellico のコレクションではありません (ルート要素は &lt;%1&gt; です)</translation>
    </message>
    <message>
        <source>is a Tellico collection of no known kind: only music collections can be imported</source>
        <translation>種類が不明な Tellico のコレクションです。インポートできるのは音楽コレクションだけです</translation>
    </message>
    <message>
        <source>is a Tellico %1 collection: only music collections can be imported</source>
        <translation>Tellico の %1 コレクションです。インポートできるのは音楽コレクションだけです</translation>
    </message>
    <message>
        <source>Only the first %1 entries are read.</source>
        <translation>最初の %1 件のエントリだけを読み込みます。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>cannot be read (%1, %2)</source>
        <translation>読み取れません (%1、%2)</translation>
    </message>
    <message>
        <source>The file is damaged at %1 (%2); the entries before it are read.</source>
        <translation>ファイルは %1 で壊れています (%2)。それより前のエントリを読み込みます。</translation>
    </message>
    <message>
        <source>holds no collection</source>
        <translation>コレクションがありません</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>エントリ %1</translation>
    </message>
    <message>
        <source>%1 value(s) longer than %2 characters were cut</source>
        <translation>%2 文字を超える %1 個の値を切り詰めました</translation>
    </message>
    <message>
        <source>%1 element(s) beyond the reader&apos;s limits were left out</source>
        <translation>読み取り上限を超える %1 個の要素を除外しました</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are cut to %2 characters</source>
        <translation>&quot;%1&quot; の値を %2 文字に切り詰めます</translation>
    </message>
    <message>
        <source>the image of &quot;%1&quot; is not imported (only the cover is)</source>
        <translation>&quot;%1&quot; の画像はインポートされません (インポートされるのはジャケットだけです)</translation>
    </message>
    <message>
        <source>disc %1 has %2 tracks; those after the first %3 are left out</source>
        <translation>ディスク %1 には %2 トラックあります。最初の %3 トラックより後は除外されます</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of &quot;%2&quot; is not a length</source>
        <translation>&quot;%2&quot; の長さ &quot;%1&quot; は長さではありません</translation>
    </message>
    <message>
        <source>loan to %1</source>
        <translation>%1 への貸し出し</translation>
    </message>
    <message>
        <source>the entry %1 it names is not in the file</source>
        <translation>指定されたエントリ %1 がファイルにありません</translation>
    </message>
    <message>
        <source>a second loan (to %1) is not imported</source>
        <translation>2 件目の貸し出し (%1 へ) はインポートされません</translation>
    </message>
    <message>
        <source>the cover is larger than %1 bytes</source>
        <translation>ジャケットが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is damaged (not base64)</source>
        <translation>ジャケット &quot;%1&quot; は壊れています (Base64 ではありません)</translation>
    </message>
    <message>
        <source>the cover %1</source>
        <translation>ジャケット: %1</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is not in the file (Tellico may keep it in its own folder)</source>
        <translation>ジャケット &quot;%1&quot; がファイルにありません (Tellico が独自のフォルダーに保存している可能性があります)</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>is a zip archive without tellico.xml, so no Tellico collection</source>
        <translation>tellico.xml を含まない ZIP アーカイブなので、Tellico のコレクションではありません</translation>
    </message>
    <message>
        <source>Tellico Collection</source>
        <translation>Tellico のコレクション</translation>
    </message>
    <message>
        <source>Tellico collections (*.tc *.xml)</source>
        <translation>Tellico のコレクション (*.tc *.xml)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
</context>
<context>
    <name>TfmAboutBase</name>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>販売</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmAlbum</name>
    <message>
        <source>All (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;GIF files (*.gif);;JPEG files (*.jpg *.jpeg)</source>
        <translation>すべて (*.bmp *.gif *.jpg *.jpeg *.png);;ビットマップ (*.bmp);;GIF ファイル (*.gif);;JPEG ファイル (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Add &amp;Disc(s)</source>
        <translation>ディスクを追加(&amp;D)</translation>
    </message>
    <message>
        <source>Add Disc(s)</source>
        <translation>ディスクを追加</translation>
    </message>
    <message>
        <source>Add &amp;Header(s)</source>
        <translation>見出しを追加(&amp;H)</translation>
    </message>
    <message>
        <source>Add Header(s)</source>
        <translation>見出しを追加</translation>
    </message>
    <message>
        <source>Add &amp;Track(s)</source>
        <translation>トラックを追加(&amp;T)</translation>
    </message>
    <message>
        <source>Add Track(s)</source>
        <translation>トラックを追加</translation>
    </message>
    <message>
        <source>Add &amp;Subtrack(s)</source>
        <translation>サブトラックを追加(&amp;S)</translation>
    </message>
    <message>
        <source>Add Subtrack(s)</source>
        <translation>サブトラックを追加</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Selected Item</source>
        <translation>選択した項目を編集</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Selected Item</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <source>Scan and &amp;Query CDDB</source>
        <translation>スキャンして CDDB に問い合わせ(&amp;Q)</translation>
    </message>
    <message>
        <source>Scan / Query CDDB for Selected Disc</source>
        <translation>選択したディスクをスキャン / CDDB に問い合わせ</translation>
    </message>
    <message>
        <source>E&amp;xpand All</source>
        <translation>すべて展開(&amp;X)</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>すべて折りたたむ(&amp;C)</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>Drag and drop to move or reorder items</source>
        <translation>ドラッグ＆ドロップで項目を移動・並べ替えできます</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>第2ジャンル</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>コレクター</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>ジャケット</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Show Stretched</source>
        <translation>引き伸ばして表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>The cover picture of the album</source>
        <translation>アルバムのジャケット画像</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>画像を開く</translation>
    </message>
</context>
<context>
    <name>TfmAudioFolders</name>
    <message>
        <source>Add Folders as Albums</source>
        <translation>フォルダーをアルバムとして追加</translation>
    </message>
    <message>
        <source>Add each checked folder as an &amp;album:</source>
        <translation>チェックした各フォルダーをアルバムとして追加(&amp;A):</translation>
    </message>
    <message>
        <source>Album folders</source>
        <translation>アルバムのフォルダー</translation>
    </message>
    <message>
        <source>There are no audio files in:
%1</source>
        <translation>次のフォルダーにはオーディオファイルがありません:
%1</translation>
    </message>
    <message>
        <source>These files could not be read and were left out:
%1</source>
        <translation>次のファイルは読み込めなかったため除外しました:
%1</translation>
    </message>
</context>
<context>
    <name>TfmBackups</name>
    <message>
        <source>Restore from Backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>&amp;Backup copies, newest first:</source>
        <translation>バックアップ (新しい順)(&amp;B):</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Albums in the copy: choose Look Inside.</source>
        <translation>コピー内のアルバム: 「中を見る」を選んでください。</translation>
    </message>
    <message>
        <source>Albums in the copy</source>
        <translation>コピー内のアルバム</translation>
    </message>
    <message>
        <source>&amp;Look Inside</source>
        <translation>中を見る(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>復元(&amp;R)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This collection has not been saved to a file yet: it has no backups.</source>
        <translation>このコレクションはまだファイルに保存されていないため、バックアップはありません。</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>「%2」にある「%1」のコピー</translation>
    </message>
    <message>
        <source>There are no backup copies of this collection yet.</source>
        <translation>このコレクションのバックアップはまだありません。</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>The copy of %1 cannot be read: %2</source>
        <translation>%1 のコピーを読み込めません: %2</translation>
    </message>
    <message>
        <source>&amp;Albums in the copy of %1 (%2):</source>
        <translation>%1 のコピー内のアルバム (%2)(&amp;A):</translation>
    </message>
    <message>
        <source>Replace the collection &quot;%1&quot; with the copy of %2?

The collection as it is now is kept as a backup first.</source>
        <translation>コレクション「%1」を %2 のコピーで置き換えますか?

現在のコレクションは先にバックアップとして保存されます。</translation>
    </message>
</context>
<context>
    <name>TfmBarcodeStack</name>
    <message>
        <source>Add Albums from a Stack of Barcodes</source>
        <translation>バーコードの束からアルバムを追加</translation>
    </message>
    <message>
        <source>&amp;Barcodes, one a line (paste, type or scan them):</source>
        <translation>バーコード、1 行に 1 つ（貼り付け、入力、スキャン）(&amp;B):</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>検索(&amp;L)</translation>
    </message>
    <message>
        <source>Look up every barcode (Ctrl+Enter)</source>
        <translation>すべてのバーコードを検索 (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>&amp;Results (Space chooses a release to add):</source>
        <translation>結果（スペースで追加するリリースを選択）(&amp;R):</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>&amp;Add Chosen</source>
        <translation>選択したものを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open a List of Barcodes</source>
        <translation>バーコードの一覧を開く</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>テキストファイル (*.txt *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Paste, type or scan barcodes into the box, one a line.</source>
        <translation>ボックスにバーコードを貼り付け、入力、またはスキャンしてください（1 行に 1 つ）。</translation>
    </message>
    <message>
        <source>Cancelled: Look Up again goes on with the %1 left.</source>
        <translation>キャンセルしました。もう一度検索すると残りの %1 件から続行します。</translation>
    </message>
    <message>
        <source>&amp;Add %1 Chosen</source>
        <translation>選択した %1 件を追加(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TfmBrowse</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>ジャケット</translation>
    </message>
    <message>
        <source>The cover picture of the album shown</source>
        <translation>表示中のアルバムのジャケット画像</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>TfmBrowseBase</name>
    <message>
        <source>Browse Current List</source>
        <translation>現在のリストを閲覧</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>for Browse Screen</source>
        <translation>(閲覧画面用)</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Batch</name>
    <message>
        <source>Not found in CDDB</source>
        <translation>CDDB に見つかりません</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 件の一致</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 件の一致</translation>
    </message>
    <message>
        <source>Batch Scanning &amp; Querying</source>
        <translation>一括スキャンと照会</translation>
    </message>
    <message>
        <source>&amp;Scan New CD</source>
        <translation>新しい CD をスキャン(&amp;S)</translation>
    </message>
    <message>
        <source>Scan new CD and add it to the list</source>
        <translation>新しい CD をスキャンして一覧に追加します</translation>
    </message>
    <message>
        <source>&amp;Remove Selected CD(s)...</source>
        <translation>選択した CD を削除(&amp;R)...</translation>
    </message>
    <message>
        <source>Remove selected CD(s)</source>
        <translation>選択した CD を削除します</translation>
    </message>
    <message>
        <source>&amp;Query CDDB for Selected CD(s)</source>
        <translation>選択した CD を CDDB で照会(&amp;Q)</translation>
    </message>
    <message>
        <source>Query CDDB for selected CD(s)</source>
        <translation>選択した CD を CDDB で照会します</translation>
    </message>
    <message>
        <source>Create &amp;New Album from Selected CD...</source>
        <translation>選択した CD から新しいアルバムを作成(&amp;N)...</translation>
    </message>
    <message>
        <source>Create new Album from selected CD</source>
        <translation>選択した CD から新しいアルバムを作成します</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Auto &amp;Add</source>
        <translation>自動追加(&amp;A)</translation>
    </message>
    <message>
        <source>Auto Re&amp;move</source>
        <translation>自動削除(&amp;M)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>CDs</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>%1 CDs in scan list</source>
        <translation>スキャンリストに %1 枚の CD</translation>
    </message>
    <message>
        <source>CD %1 is already in the list</source>
        <translation>CD %1 はすでに一覧にあります</translation>
    </message>
    <message>
        <source>The scan list is full (%1 CDs)</source>
        <translation>スキャンリストがいっぱいです（%1 枚）</translation>
    </message>
    <message>
        <source>CD %1 added to the list</source>
        <translation>CD %1 を一覧に追加しました</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected CDs?</source>
        <translation>選択した CD を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Lookup failed: %1</source>
        <translation>検索に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Info</name>
    <message>
        <source>Scan and Query CD</source>
        <translation>CD のスキャンと照会</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>レーベル</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>サブジャンル</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Lookup log</source>
        <translation>検索ログ</translation>
    </message>
    <message>
        <source>0 tracks</source>
        <translation>0 トラック</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Track Title Contains: </source>
        <translation>トラックタイトルの内容: </translation>
    </message>
    <message>
        <source>Title only</source>
        <translation>タイトルのみ</translation>
    </message>
    <message>
        <source>Artist, then Title</source>
        <translation>アーティスト、タイトルの順</translation>
    </message>
    <message>
        <source>Title, then Artist</source>
        <translation>タイトル、アーティストの順</translation>
    </message>
    <message>
        <source>Artist only</source>
        <translation>アーティストのみ</translation>
    </message>
    <message>
        <source>Separator between Artist and Title</source>
        <translation>アーティストとタイトルの区切り文字</translation>
    </message>
    <message>
        <source>/ (Slash)</source>
        <translation>/ (スラッシュ)</translation>
    </message>
    <message>
        <source>\ (Backslash)</source>
        <translation>\ (バックスラッシュ)</translation>
    </message>
    <message>
        <source>- (Dash)</source>
        <translation>- (ダッシュ)</translation>
    </message>
    <message>
        <source>: (Colon)</source>
        <translation>: (コロン)</translation>
    </message>
    <message>
        <source>; (Semicolon)</source>
        <translation>; (セミコロン)</translation>
    </message>
    <message>
        <source>( (Left Parenthesis)</source>
        <translation>( (左かっこ)</translation>
    </message>
    <message>
        <source>&apos; (Single Quote)</source>
        <translation>&apos; (一重引用符)</translation>
    </message>
    <message>
        <source>&quot; (Double Quote)</source>
        <translation>&quot; (二重引用符)</translation>
    </message>
    <message>
        <source>Use Track Notes</source>
        <translation>トラックのメモの使い方</translation>
    </message>
    <message>
        <source>As Comments</source>
        <translation>コメントとして</translation>
    </message>
    <message>
        <source>As Artist</source>
        <translation>アーティストとして</translation>
    </message>
    <message>
        <source>Don&apos;t Use</source>
        <translation>使用しない</translation>
    </message>
    <message>
        <source>Track Title Format :</source>
        <translation>トラックタイトルの形式:</translation>
    </message>
    <message>
        <source>Scan/Query</source>
        <translation>スキャン/照会</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show &amp;All Info</source>
        <translation>すべての情報を表示(&amp;A)</translation>
    </message>
    <message>
        <source>Music &amp;Browser</source>
        <translation>ミュージックブラウザー(&amp;B)</translation>
    </message>
    <message>
        <source>Fetch cover picture</source>
        <translation>ジャケット画像を取得</translation>
    </message>
    <message>
        <source>MusicBrainz only: fetch each match&apos;s front cover from the Cover Art Archive</source>
        <translation>MusicBrainz のみ: 各一致の表ジャケットを Cover Art Archive から取得します</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>ジャケット</translation>
    </message>
    <message>
        <source>The cover picture of the chosen match</source>
        <translation>選択した一致のジャケット画像</translation>
    </message>
    <message>
        <source>CD %1</source>
        <translation>CD %1</translation>
    </message>
    <message>
        <source>Only Scan Info</source>
        <translation>スキャン情報のみ</translation>
    </message>
    <message>
        <source>%1 Query failed</source>
        <translation>%1 の照会に失敗しました</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>一致 %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 トラック（合計の長さ: %2）</translation>
    </message>
    <message>
        <source>Open the page of this release in your browser</source>
        <translation>このリリースのページをブラウザーで開きます</translation>
    </message>
    <message>
        <source>CDDB has no music browser page for its discs</source>
        <translation>CDDB にはディスクのミュージックブラウザーページがありません</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to update the selected Disc?</source>
        <translation>この CD はすでにデータベースにあります。それでも選択したディスクを更新しますか?</translation>
    </message>
    <message>
        <source>This CD is already in your database, do you still want to add it as a new Album?</source>
        <translation>この CD はすでにデータベースにあります。それでも新しいアルバムとして追加しますか?</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Settings</name>
    <message>
        <source>CDDB Settings</source>
        <translation>CDDB 設定</translation>
    </message>
    <message>
        <source>Disc Database</source>
        <translation>ディスクデータベース</translation>
    </message>
    <message>
        <source>CDDB server</source>
        <translation>CDDB サーバー</translation>
    </message>
    <message>
        <source>Ser&amp;vice</source>
        <translation>サービス(&amp;V)</translation>
    </message>
    <message>
        <source>C&amp;DDB server</source>
        <translation>CDDB サーバー(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;MusicBrainz</source>
        <translation>MusicBrainz(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;over Art Archive</source>
        <translation>Cover Art Archive(&amp;O)</translation>
    </message>
    <message>
        <source>CDDB Registration Info</source>
        <translation>CDDB 登録情報</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>(if you need to use a proxy, fill in the proxy info below before registering)</source>
        <translation>（プロキシを使う必要がある場合は、登録の前に下のプロキシ情報を入力してください）</translation>
    </message>
    <message>
        <source>Register...</source>
        <translation>登録...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>プロキシ情報</translation>
    </message>
    <message>
        <source>Proxy &amp;Server</source>
        <translation>プロキシサーバー(&amp;S)</translation>
    </message>
    <message>
        <source>Proxy Po&amp;rt</source>
        <translation>プロキシポート(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>ユーザー名(&amp;U)</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>パスワード(&amp;W)</translation>
    </message>
    <message>
        <source>The password is kept in plain text in the settings file.</source>
        <translation>パスワードは設定ファイルに平文で保存されます。</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <translation>ローカルキャッシュ</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>パス(&amp;P)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Flush Local Cache</source>
        <translation>ローカルキャッシュを消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>About CDDB</source>
        <translation>CDDB について</translation>
    </message>
    <message>
        <source>[Not Registered]</source>
        <translation>[未登録]</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>変更...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable address: it needs http:// or https:// and a host.</source>
        <translation>「%1」は使用できるアドレスではありません。http:// または https:// とホストが必要です。</translation>
    </message>
    <message>
        <source>Please choose a folder for storing CDDB Local Cache files.</source>
        <translation>CDDB のローカルキャッシュファイルを保存するフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>TfmCddb2Submit</name>
    <message>
        <source>Submit Album to CDDB</source>
        <translation>アルバムを CDDB に送信</translation>
    </message>
    <message>
        <source>Album-Title</source>
        <translation>アルバムタイトル</translation>
    </message>
    <message>
        <source>Disc-Title</source>
        <translation>ディスクタイトル</translation>
    </message>
    <message>
        <source>Album- and Disc-Title</source>
        <translation>アルバムとディスクのタイトル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>レーベル</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Choose the Genre</source>
        <translation>ジャンルを選択</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>サブジャンル</translation>
    </message>
    <message>
        <source>Choose the Secondary Genre</source>
        <translation>サブジャンルを選択</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Submit &amp;Notes</source>
        <translation>メモを送信(&amp;N)</translation>
    </message>
    <message>
        <source>Submit &amp;Track Notes</source>
        <translation>トラックのメモを送信(&amp;T)</translation>
    </message>
    <message>
        <source>Submit &amp;Header Info</source>
        <translation>見出し情報を送信(&amp;H)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Scan/Check</source>
        <translation>スキャン/チェック</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Retry Genre List</source>
        <translation>ジャンル一覧を再取得(&amp;R)</translation>
    </message>
    <message>
        <source>Title =</source>
        <translation>タイトル =</translation>
    </message>
    <message>
        <source>Disc %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>%1 tracks (total length: %2)</source>
        <translation>%1 トラック（合計の長さ: %2）</translation>
    </message>
    <message>
        <source>Scan / Check failed.</source>
        <translation>スキャン/チェックに失敗しました。</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions. Its page for adding this disc&apos;s id to a release has been opened in your browser; log in there to attach it.</source>
        <translation>MusicBrainz は直接の投稿を受け付けません。このディスクの ID をリリースに追加するページをブラウザーで開きました。そこでログインして関連付けてください。</translation>
    </message>
    <message>
        <source>MusicBrainz takes no direct submissions, and its page for adding this disc&apos;s id could not be opened in a browser.</source>
        <translation>MusicBrainz は直接の投稿を受け付けません。また、このディスクの ID を追加するページをブラウザーで開けませんでした。</translation>
    </message>
    <message>
        <source>MusicBrainz submission page opened.</source>
        <translation>MusicBrainz の投稿ページを開きました。</translation>
    </message>
    <message>
        <source>MusicBrainz submission page not opened.</source>
        <translation>MusicBrainz の投稿ページを開けませんでした。</translation>
    </message>
    <message>
        <source>CDDB submission failed.</source>
        <translation>CDDB への送信に失敗しました。</translation>
    </message>
    <message>
        <source>CDDB submission complete.</source>
        <translation>CDDB への送信が完了しました。</translation>
    </message>
    <message>
        <source>The genre list could not be retrieved: %1</source>
        <translation>ジャンル一覧を取得できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TfmCddbRegistration</name>
    <message>
        <source>CDDB Registration</source>
        <translation>CDDB 登録</translation>
    </message>
    <message>
        <source>The disc database is told a nick name and an e-mail address with each look-up and submission.</source>
        <translation>検索や投稿のたびに、ニックネームとメールアドレスがディスクデータベースに送られます。</translation>
    </message>
    <message>
        <source>&amp;Nick Name:</source>
        <translation>ニックネーム(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;E-mail Address:</source>
        <translation>メールアドレス(&amp;E):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter a nick name.</source>
        <translation>ニックネームを入力してください。</translation>
    </message>
    <message>
        <source>Please enter an e-mail address such as name@example.org.</source>
        <translation>name@example.org のようなメールアドレスを入力してください。</translation>
    </message>
</context>
<context>
    <name>TfmCreditAction</name>
    <message>
        <source>Select Drag Action</source>
        <translation>ドラッグ操作の選択</translation>
    </message>
    <message>
        <source>What do you want to happen?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>項目の編集</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>項目の追加</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>この項目の変更を取り消してもよろしいですか?</translation>
    </message>
    <message>
        <source>Edit Secondary %1</source>
        <translation>第2%1を編集</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1を編集</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
</context>
<context>
    <name>TfmExportAsciiBase</name>
    <message>
        <source>Export to ASCII</source>
        <translation>ASCII にエクスポート</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>セミコロン (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>カンマ (,)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Space ( )</source>
        <translation>スペース ( )</translation>
    </message>
    <message>
        <source>Text Qualifier</source>
        <translation>文字列の囲み文字</translation>
    </message>
    <message>
        <source>Double Quote (&quot;)</source>
        <translation>二重引用符 (&quot;)</translation>
    </message>
    <message>
        <source>Single Quote (&apos;)</source>
        <translation>一重引用符 (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;Include Field Names on First Row</source>
        <translation>1 行目にフィールド名を含める(&amp;I)</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark (for spreadsheets)</source>
        <translation>UTF-8 のバイトオーダーマーク (表計算ソフト用)</translation>
    </message>
    <message>
        <source>The delimiter is the character that will be exported between the fields.</source>
        <translation>区切り文字は、フィールドの間に書き出される文字です。</translation>
    </message>
    <message>
        <source>The text qualifier is the character that encloses all fields in the export.</source>
        <translation>囲み文字は、エクスポートですべてのフィールドを囲む文字です。</translation>
    </message>
    <message>
        <source>A qualifier inside a value is doubled. With None, a delimiter inside a value cannot be told from the one between fields, and line breaks become blanks.</source>
        <translation>値の中の囲み文字は二重になります。「なし」では、値の中の区切り文字とフィールド間の区切り文字を区別できず、改行は空白になります。</translation>
    </message>
    <message>
        <source>ASCII Files (*.txt *.csv);;All files (*)</source>
        <translation>ASCII ファイル (*.txt *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>for ASCII Export</source>
        <translation>(ASCII エクスポート用)</translation>
    </message>
    <message>
        <source>Export to ASCII file</source>
        <translation>ASCII ファイルにエクスポート</translation>
    </message>
</context>
<context>
    <name>TfmExportBase</name>
    <message>
        <source>Fields...</source>
        <translation>フィールド...</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>&amp;Destination File</source>
        <translation>出力先ファイル(&amp;D)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter the name of the destination file.</source>
        <translation>出力先ファイルの名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>TfmExportHtmlBase</name>
    <message>
        <source>Export to HTML</source>
        <translation>HTML にエクスポート</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>枠線(&amp;B)</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;All files (*)</source>
        <translation>HTML ファイル (*.htm *.html);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>for HTML Export</source>
        <translation>(HTML エクスポート用)</translation>
    </message>
</context>
<context>
    <name>TfmExportWeb</name>
    <message>
        <source>Pocket Catalogue (Web)</source>
        <translation>ポケットカタログ (Web)</translation>
    </message>
    <message>
        <source>Writes the %1 albums as a web page in a folder of its own: copy the folder to a phone or a synced folder and open index.html in any browser, offline.</source>
        <translation>%1 枚のアルバムを専用フォルダーに Web ページとして書き出します。フォルダーをスマートフォンや同期フォルダーにコピーし、任意のブラウザーで index.html をオフラインで開いてください。</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Include &amp;covers</source>
        <translation>ジャケットを含める(&amp;C)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>フォルダー(&amp;F):</translation>
    </message>
    <message>
        <source>Cover &amp;size:</source>
        <translation>ジャケットのサイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pocket Catalogue Folder</source>
        <translation>ポケットカタログのフォルダー</translation>
    </message>
    <message>
        <source>Choose the folder the catalogue goes to.</source>
        <translation>カタログの保存先フォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaults</name>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Use Current Date</source>
        <translation>今日の日付を使用</translation>
    </message>
</context>
<context>
    <name>TfmFieldDefaultsBase</name>
    <message>
        <source>Field Defaults</source>
        <translation>フィールドの既定値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TfmFieldNamesBase</name>
    <message>
        <source>Field Names</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>変更後の名前</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename (F2)</source>
        <translation>名前の変更 (F2)</translation>
    </message>
    <message>
        <source>Use ampersands (&amp;) in the names to define shortcut keys for the Edit screens</source>
        <translation>名前にアンパサンド (&amp;) を入れると、編集画面のショートカットキーになります</translation>
    </message>
</context>
<context>
    <name>TfmFilter</name>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>between</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>and</source>
        <translation>～</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 (開始)</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 (終了)</translation>
    </message>
</context>
<context>
    <name>TfmFilterBase</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Combination</source>
        <translation>組み合わせ(&amp;C)</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>かつ (AND)</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>または (OR)</translation>
    </message>
    <message>
        <source>Case &amp;Sensitive</source>
        <translation>大文字と小文字を区別(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>フィルターをクリア(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfmImport</name>
    <message>
        <source>Import %1</source>
        <translation>%1 をインポート</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Albums to import</source>
        <translation>インポートするアルバム</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Albums left out</source>
        <translation>除外されたアルバム</translation>
    </message>
    <message>
        <source>Import the &amp;others</source>
        <translation>残りをインポート(&amp;O)</translation>
    </message>
    <message>
        <source>Import nothin&amp;g</source>
        <translation>何もインポートしない(&amp;G)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>The file gives %1 albums.</source>
        <translation>ファイルから %1 枚のアルバムが得られます。</translation>
    </message>
    <message>
        <source>The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.</source>
        <translation>ファイルから %1 枚のアルバムが得られます。%2 行を読み込めません。次のページに一覧があります。</translation>
    </message>
    <message>
        <source>These %1 rows of the file cannot be read:</source>
        <translation>ファイルの次の %1 行を読み込めません:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>The file holds no albums to import.</source>
        <translation>ファイルにインポートするアルバムがありません。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 をインポートしています...</translation>
    </message>
    <message>
        <source>Imported %1 albums</source>
        <translation>%1 枚のアルバムをインポートしました</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>インポートはキャンセルされました。</translation>
    </message>
    <message>
        <source>%1 rows were left out.</source>
        <translation>%1 行が除外されました。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>This version of Music Almanac cannot import this kind of file.</source>
        <translation>このバージョンの Music Almanac では、この種類のファイルはインポートできません。</translation>
    </message>
</context>
<context>
    <name>TfmLend</name>
    <message>
        <source>Lend</source>
        <translation>貸し出し</translation>
    </message>
    <message>
        <source>Lent to</source>
        <translation>貸出先</translation>
    </message>
    <message>
        <source>Due back</source>
        <translation>返却期限</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>貸し出す(&amp;L)</translation>
    </message>
    <message>
        <source>Lent &amp;to:</source>
        <translation>貸出先(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Due back:</source>
        <translation>返却期限(&amp;D):</translation>
    </message>
</context>
<context>
    <name>TfmLookupItemBase</name>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Fill the name parts from the display name</source>
        <translation>表示名から名前の各部分を設定</translation>
    </message>
    <message>
        <source>Build the display name from the name parts</source>
        <translation>名前の各部分から表示名を作成</translation>
    </message>
    <message>
        <source>The Display Name is used on screen and in reports. It is required and cannot be empty.
Examples: &quot;Jo Rivers&quot; for a person, &quot;The Lanterns&quot; for a band.</source>
        <translation>表示名は画面とレポートで使われます。必須項目のため空にはできません。
例: 人名なら「Jo Rivers」、バンド名なら「The Lanterns」。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Display Name</source>
        <translation>表示名(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>姓(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>名(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;The</source>
        <translation>冠詞(&amp;T)</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>並べ替え名</translation>
    </message>
</context>
<context>
    <name>TfmLookupListBase</name>
    <message>
        <source>Lookup Lists</source>
        <translation>選択リスト</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>項目を編集</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <source>Select Unused</source>
        <translation>未使用を選択</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>リストを選択</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>リスト: %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1を編集</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>The file &quot;%1&quot; was not found</source>
        <translation>ファイル「%1」が見つかりません</translation>
    </message>
    <message>
        <source>Add %1 Albums by Barcode</source>
        <translation>バーコードで %1 枚のアルバムを追加</translation>
    </message>
    <message>
        <source>%1 albums added to the collection; the collection is not saved.</source>
        <translation>%1 枚のアルバムをコレクションに追加しました。コレクションは保存されていません。</translation>
    </message>
    <message>
        <source>%1 albums added to the collection and saved.</source>
        <translation>%1 枚のアルバムをコレクションに追加して保存しました。</translation>
    </message>
    <message>
        <source>The collection was loaded again from its file: the album &quot;%1&quot; is not in it.</source>
        <translation>コレクションをファイルから再読み込みしました。アルバム「%1」は含まれていません。</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection; the collection is not saved.</source>
        <translation>アルバム「%1」をコレクションに追加しました。コレクションは保存されていません。</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection and saved.</source>
        <translation>アルバム「%1」をコレクションに追加して保存しました。</translation>
    </message>
    <message>
        <source>Add %1 Albums</source>
        <translation>%1 枚のアルバムを追加</translation>
    </message>
    <message>
        <source>Import of %1 %2</source>
        <translation>%2 %1 件のインポート</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.</source>
        <translation>CddbControl.dll の初期化中にエラーが発生しました。この問題を解決するには Music Almanac を再インストールしてください。</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>貸出</translation>
    </message>
    <message>
        <source>The CD drive &quot;%1&quot; is a virtual drive: there is no CD player to start for it.</source>
        <translation>CD ドライブ「%1」は仮想ドライブのため、起動する CD プレーヤーがありません。</translation>
    </message>
    <message>
        <source>No CD player is registered for audio CDs on this desktop.</source>
        <translation>このデスクトップには音楽 CD 用の CD プレーヤーが登録されていません。</translation>
    </message>
    <message>
        <source>The CD player &quot;%1&quot; could not be started.</source>
        <translation>CD プレーヤー「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails now?</source>
        <translation>ジャケットのサムネイルを今すぐ修復しますか?</translation>
    </message>
    <message>
        <source>Repair Cover Thumbnails</source>
        <translation>ジャケットのサムネイルを修復</translation>
    </message>
    <message>
        <source>The CDDB server did not answer.</source>
        <translation>CDDB サーバーから応答がありませんでした。</translation>
    </message>
    <message>
        <source>You have the latest version of the CDDB Control</source>
        <translation>CDDB Control は最新バージョンです</translation>
    </message>
    <message>
        <source>A newer version of the CDDB control is available. Would you like to update it now?</source>
        <translation>CDDB Control の新しいバージョンがあります。今すぐ更新しますか?</translation>
    </message>
    <message>
        <source>If you choose &apos;Yes&apos;, Music Almanac will shutdown for the upgrade.</source>
        <translation>「はい」を選ぶと、更新のために Music Almanac を終了します。</translation>
    </message>
    <message>
        <source>No album is on loan.</source>
        <translation>貸出中のアルバムはありません。</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>ファイルが見つかりません:</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>ジャケット</translation>
    </message>
    <message>
        <source>The cover picture of the selected album</source>
        <translation>選択したアルバムのジャケット画像</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>貸出</translation>
    </message>
    <message>
        <source>Cover / Notes</source>
        <translation>ジャケット / メモ</translation>
    </message>
    <message>
        <source>CDDB Music Browser</source>
        <translation>CDDB ミュージックブラウザー</translation>
    </message>
</context>
<context>
    <name>TfmMainBase</name>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>About Music Almanac</source>
        <translation>Music Almanac について</translation>
    </message>
</context>
<context>
    <name>TfmMp3Explorer</name>
    <message>
        <source>Create &amp;New Album</source>
        <translation>新しいアルバムを作成(&amp;N)</translation>
    </message>
    <message>
        <source>Create New Album from Current Audio File List (Ctrl+N)</source>
        <translation>現在のオーディオファイルの一覧から新しいアルバムを作成 (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Play selected audio file</source>
        <translation>選択したオーディオファイルを再生</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show &amp;Flat List</source>
        <translation>フラットな一覧を表示(&amp;F)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー一覧</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found</source>
        <translation>フォルダー「%1」が見つかりません</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>ファイルが見つかりません:</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot; added to the collection.</source>
        <translation>アルバム「%1」をコレクションに追加しました。</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; was made from this folder a moment ago. Make another album of it?</source>
        <translation>アルバム「%1」はたった今このフォルダーから作成されました。もう一つアルバムを作成しますか?</translation>
    </message>
    <message>
        <source>Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer</source>
        <translation>オーディオフォルダー (MP3, FLAC, Ogg, Opus, M4A...) - MP3 エクスプローラー</translation>
    </message>
    <message>
        <source>These files and folders are left out: their names are not valid UTF-8.
</source>
        <translation>次のファイルとフォルダーは除外されます。名前が有効な UTF-8 ではありません。
</translation>
    </message>
</context>
<context>
    <name>TfmPrefs</name>
    <message>
        <source>CD-ROM drive used for scanning CDs:</source>
        <translation>CD の読み取りに使う CD-ROM ドライブ:</translation>
    </message>
    <message>
        <source>Show &quot;In Collection&quot; Indicator in Tree</source>
        <translation>ツリーに「コレクション内」マークを表示</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Cover Picture Files</source>
        <translation>ジャケット画像ファイルの基本フォルダー(&amp;C)</translation>
    </message>
    <message>
        <source>Select a base folder for cover files</source>
        <translation>ジャケットファイルの基本フォルダーを選択</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Lyrics Files</source>
        <translation>歌詞ファイルの基本フォルダー(&amp;L)</translation>
    </message>
    <message>
        <source>Select a base folder for lyrics files</source>
        <translation>歌詞ファイルの基本フォルダーを選択</translation>
    </message>
    <message>
        <source>Base Folder for &amp;Audio Files</source>
        <translation>オーディオファイルの基本フォルダー(&amp;A)</translation>
    </message>
    <message>
        <source>Select a base folder for audio files.</source>
        <translation>オーディオファイルの基本フォルダーを選択します。</translation>
    </message>
    <message>
        <source>&amp;Windows Directory (where CdPlayer.ini is kept)</source>
        <translation>Windows ディレクトリ (CdPlayer.ini の場所)(&amp;W)</translation>
    </message>
    <message>
        <source>Select the Windows directory</source>
        <translation>Windows ディレクトリを選択</translation>
    </message>
    <message>
        <source>The Wine prefix&apos;s drive_c/windows</source>
        <translation>Wine プレフィックスの drive_c/windows</translation>
    </message>
    <message>
        <source>CD &amp;Valet Database Folder</source>
        <translation>CD Valet データベースフォルダー(&amp;V)</translation>
    </message>
    <message>
        <source>Select the folder of the CD Valet database</source>
        <translation>CD Valet データベースのフォルダーを選択</translation>
    </message>
    <message>
        <source>The folder CD Valet&apos;s registry entry names</source>
        <translation>CD Valet のレジストリエントリが示すフォルダー</translation>
    </message>
    <message>
        <source>%1 (virtual drive in %2)</source>
        <translation>%1 (%2 内の仮想ドライブ)</translation>
    </message>
    <message>
        <source>Select the file of a virtual drive</source>
        <translation>仮想ドライブのファイルを選択</translation>
    </message>
    <message>
        <source>Virtual drives (*.txt *.toc);;All files (*)</source>
        <translation>仮想ドライブ (*.txt *.toc);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Virtual drive...</source>
        <translation>仮想ドライブ...</translation>
    </message>
</context>
<context>
    <name>TfmPrefsBase</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>全般(&amp;G)</translation>
    </message>
    <message>
        <source>Ask for confirmation ...</source>
        <translation>次の場合に確認する ...</translation>
    </message>
    <message>
        <source>when removing items.</source>
        <translation>項目を削除するとき</translation>
    </message>
    <message>
        <source>when cancelling in data entry screens.</source>
        <translation>入力画面でキャンセルするとき</translation>
    </message>
    <message>
        <source>Show &amp;Sort Names for Lookup Items</source>
        <translation>選択リスト項目の並べ替え名を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Auto Increment Index</source>
        <translation>インデックスを自動的に増やす(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>言語 (次回の起動から)(&amp;L):</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>&amp;Backups</source>
        <translation>バックアップ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keep a backup copy of the collection file before each save</source>
        <translation>保存のたびにコレクションファイルのバックアップを作成する(&amp;K)</translation>
    </message>
    <message>
        <source>Backup f&amp;older (empty for the program&apos;s own):</source>
        <translation>バックアップフォルダー (空欄ならプログラム既定)(&amp;O):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Select a folder for backup copies</source>
        <translation>バックアップの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>&amp;Saves kept, newest first:</source>
        <translation>保持する保存回数 (新しい順)(&amp;S):</translation>
    </message>
    <message>
        <source>Then one copy a &amp;day, for days:</source>
        <translation>その後は1日1部、保持日数(&amp;D):</translation>
    </message>
    <message>
        <source>Then one copy a &amp;month, for months:</source>
        <translation>その後は1か月1部、保持月数(&amp;M):</translation>
    </message>
    <message>
        <source>At most %1 copies of each collection are kept.</source>
        <translation>各コレクションのコピーは最大 %1 部保持されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TfmPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Preview of report &quot;%1&quot;</source>
        <translation>レポート「%1」のプレビュー</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>ページ幅</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>PDF として保存(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfmPrintAlbums</name>
    <message>
        <source>Field Name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Field Value</source>
        <translation>フィールドの値</translation>
    </message>
    <message>
        <source>Print Albums</source>
        <translation>アルバムの印刷</translation>
    </message>
    <message>
        <source>Show Album Name Header</source>
        <translation>アルバム名を見出しに表示</translation>
    </message>
    <message>
        <source>Show Cover And Comments</source>
        <translation>ジャケットとコメントを表示</translation>
    </message>
    <message>
        <source>Start Each Album On New Page</source>
        <translation>アルバムごとに改ページ</translation>
    </message>
    <message>
        <source>Album Fields...</source>
        <translation>アルバムのフィールド...</translation>
    </message>
    <message>
        <source>Track Fields...</source>
        <translation>トラックのフィールド...</translation>
    </message>
    <message>
        <source>Album Field Layout</source>
        <translation>アルバムのフィールドの配置</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>縦並び</translation>
    </message>
    <message>
        <source>Tabular</source>
        <translation>表形式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>PDF として保存(&amp;D)...</translation>
    </message>
    <message>
        <source>Album Fields</source>
        <translation>アルバムのフィールド</translation>
    </message>
    <message>
        <source>Track Fields</source>
        <translation>トラックのフィールド</translation>
    </message>
    <message>
        <source>&amp;Album Fields...</source>
        <translation>アルバムのフィールド(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Track Fields...</source>
        <translation>トラックのフィールド(&amp;T)...</translation>
    </message>
    <message>
        <source>for Album Report</source>
        <translation>(アルバムレポート)</translation>
    </message>
</context>
<context>
    <name>TfmPrintListBase</name>
    <message>
        <source>Print List</source>
        <translation>リストの印刷</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>レポートのタイトル(&amp;T)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>縦(&amp;P)</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>横(&amp;A)</translation>
    </message>
    <message>
        <source>Row S&amp;hading</source>
        <translation>行の網掛け(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Repeating Sort Val&amp;ues</source>
        <translation>重複する並べ替え値を隠す(&amp;U)</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>列の幅(&amp;W)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>PDF として保存(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>列(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Sort Order...</source>
        <translation>並べ替え順(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Fit Columns to Text</source>
        <translation>列を文字に合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Right click Report Title or List to change fonts</source>
        <translation>フォントを変更するには、レポートのタイトルまたはリストを右クリックします</translation>
    </message>
    <message>
        <source>&amp;List Font...</source>
        <translation>リストのフォント(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Title Font...</source>
        <translation>タイトルのフォント(&amp;T)...</translation>
    </message>
    <message>
        <source>for List Report</source>
        <translation>(リストレポート)</translation>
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
<context>
    <name>TfmReleaseSearch</name>
    <message>
        <source>Add Album from the Web</source>
        <translation>Web からアルバムを追加</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Catalogue number</source>
        <translation>カタログ番号</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>アーティストとタイトル</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>検索する語句</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>タイトル(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>検索の種類(&amp;B):</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>レーベル</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>ジャケット</translation>
    </message>
    <message>
        <source>The cover picture of the selected release</source>
        <translation>選択したリリースのジャケット画像</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>digits, or scan the barcode</source>
        <translation>数字、またはバーコードをスキャン</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>catalogue number</source>
        <translation>カタログ番号</translation>
    </message>
    <message>
        <source>No release found.</source>
        <translation>リリースが見つかりません。</translation>
    </message>
    <message>
        <source>Found one release.</source>
        <translation>リリースが 1 件見つかりました。</translation>
    </message>
    <message>
        <source>Found %1 releases.</source>
        <translation>リリースが %1 件見つかりました。</translation>
    </message>
</context>
<context>
    <name>TfmSelectFieldsBase</name>
    <message>
        <source>Available Fields:</source>
        <translation>使用できるフィールド:</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>使用できるフィールド</translation>
    </message>
    <message>
        <source>Selected Fields:</source>
        <translation>選択したフィールド:</translation>
    </message>
    <message>
        <source>Selected Fields</source>
        <translation>選択したフィールド</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Drag and drop to add fields, remove fields or change the field order</source>
        <translation>ドラッグ＆ドロップでフィールドの追加・削除・並べ替えができます</translation>
    </message>
</context>
<context>
    <name>TfmShowHint</name>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Tip: Adding a new value is also possible by typing it directly into the field. It will be added automatically to  the lookup list.</source>
        <translation>ヒント: フィールドに直接入力して新しい値を追加することもできます。入力した値は選択リストに自動的に追加されます。</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Your music, catalogued</source>
        <translation>あなたの音楽をカタログに</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Loading the collection...</source>
        <translation>コレクションを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>TfmStats</name>
    <message>
        <source>&amp;Album View</source>
        <translation>アルバム表示(&amp;A)</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>アルバム表示</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>トラック表示(&amp;T)</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>トラック表示</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
</context>
<context>
    <name>TfmStatsBase</name>
    <message>
        <source>Save as Image</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>選択リストの指定</translation>
    </message>
    <message>
        <source>Order by Count</source>
        <translation>件数順</translation>
    </message>
    <message>
        <source>Order by Name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>PDF として保存(&amp;P)...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation>画像として保存(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Chart Page</source>
        <translation>グラフのページ</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>選択リスト: %1</translation>
    </message>
    <message>
        <source>No item has a value of &quot;%1&quot;.</source>
        <translation>「%1」の値を持つ項目はありません。</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Nr Items in database: %1</source>
        <translation>データベース内の項目数: %1</translation>
    </message>
    <message>
        <source>No printer is installed. Save the chart as a PDF file instead?</source>
        <translation>プリンターがインストールされていません。代わりにグラフを PDF ファイルとして保存しますか?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>ファイル「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png);;SVG Images (*.svg)</source>
        <translation>PNG 画像 (*.png);;SVG 画像 (*.svg)</translation>
    </message>
</context>
<context>
    <name>TfmTrack</name>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;Wave Files (*.wav);;All Files (*)</source>
        <translation>MP3 ファイル (*.mp3);;Real Audio ファイル (*.ra *.rmx);;Liquid Audio ファイル (*.lqt);;a2b 音楽ファイル (*.mes);;Wave ファイル (*.wav);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>Clear Disc IDs</source>
        <translation>ディスク ID をクリア</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Personal / User Defined</source>
        <translation>個人 / ユーザー定義</translation>
    </message>
    <message>
        <source>Secondary Genre</source>
        <translation>第2ジャンル</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>コメント(&amp;C)</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Lyrics File</source>
        <translation>歌詞ファイル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel changes made to this item?</source>
        <translation>この項目の変更を取り消してもよろしいですか?</translation>
    </message>
    <message>
        <source>[Not a text file]</source>
        <translation>[テキストファイルではありません]</translation>
    </message>
    <message>
        <source>[File not found]</source>
        <translation>[ファイルが見つかりません]</translation>
    </message>
    <message>
        <source>Create Lyrics File</source>
        <translation>歌詞ファイルの作成</translation>
    </message>
    <message>
        <source>Error creating file &quot;%1&quot;</source>
        <translation>ファイル「%1」の作成中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Open Lyrics File</source>
        <translation>歌詞ファイルを開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file</source>
        <translation>「%1」はテキストファイルではありません</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>オーディオファイルを開く</translation>
    </message>
    <message>
        <source>File not found:
%1</source>
        <translation>ファイルが見つかりません:
%1</translation>
    </message>
</context>
<context>
    <name>TitleLayout</name>
    <message>
        <source>Artist %1 Title %2</source>
        <translation>アーティスト %1 タイトル %2</translation>
    </message>
    <message>
        <source>Title %1 Artist %2</source>
        <translation>タイトル %1 アーティスト %2</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Change Folder Field</source>
        <translation>フォルダーのフィールドを変更</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+F)</source>
        <translation>クイック検索 (Ctrl+F)</translation>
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
        <translation>ロゴ</translation>
    </message>
</context>
<context>
    <name>ToolbarMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Logo</source>
        <translation>ロゴ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>ツールバーをリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Reset Default Toolbar</source>
        <translation>既定のツールバーに戻す</translation>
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
        <translation>ディスクの追加: %1</translation>
    </message>
    <message>
        <source>Add Header(s): %1</source>
        <translation>見出しの追加: %1</translation>
    </message>
    <message>
        <source>Add Track(s): %1</source>
        <translation>トラックの追加: %1</translation>
    </message>
    <message>
        <source>Add Subtrack(s): %1</source>
        <translation>サブトラックの追加: %1</translation>
    </message>
    <message>
        <source>Edit Header %1: %2</source>
        <translation>見出し %1 の編集: %2</translation>
    </message>
    <message>
        <source>Edit Disc %1: %2</source>
        <translation>ディスク %1 の編集: %2</translation>
    </message>
    <message>
        <source>Edit Subtrack %1: %2</source>
        <translation>サブトラック %1 の編集: %2</translation>
    </message>
    <message>
        <source>Edit Track %1: %2</source>
        <translation>トラック %1 の編集: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be run as a program and is not opened</source>
        <translation>「%1」はプログラムとして実行される可能性があるため、開きません</translation>
    </message>
</context>
<context>
    <name>TrpAlbums</name>
    <message>
        <source>Album Report</source>
        <translation>アルバムレポート</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>&amp;Icons/Thumbnails</source>
        <translation>アイコン/サムネイル(&amp;I)</translation>
    </message>
    <message>
        <source>Icons/Thumbnails</source>
        <translation>アイコン/サムネイル</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>詳細(&amp;D)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>&amp;Columns...</source>
        <translation>列(&amp;C)...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Sort Order...</source>
        <translation>並べ替え順...</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>並べ替え順</translation>
    </message>
    <message>
        <source>Show Empty Folders</source>
        <translation>空のフォルダーを表示</translation>
    </message>
    <message>
        <source>&amp;Browse Current List...</source>
        <translation>現在のリストを閲覧(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Album View</source>
        <translation>アルバム表示(&amp;A)</translation>
    </message>
    <message>
        <source>Album View</source>
        <translation>アルバム表示</translation>
    </message>
    <message>
        <source>&amp;Track View</source>
        <translation>トラック表示(&amp;T)</translation>
    </message>
    <message>
        <source>Track View</source>
        <translation>トラック表示</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>T&amp;oolbar</source>
        <translation>ツールバー(&amp;O)</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>フォルダー: %1</translation>
    </message>
</context>
</TS>
