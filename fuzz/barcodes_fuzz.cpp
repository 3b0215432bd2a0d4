// Fuzzes the reading of a list of barcodes (a text file from outside): any
// bytes give at most MaxLines entries, each line cut at MaxLineLength, the
// digits of a barcode 6 to 20 of them; the answers from a collection and the
// search query of each entry stay well formed.

#include "Music/cMusicData.h"
#include "cd/cBarcodeLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TMusicGlobalDataFieldList catalogue;
    static TMusicRoot root;
    static bool filled = false;
    if (!filled) {
        filled = true;
        for (const char* code : {"5012345678900", "036000291452", "01234565", "96385074"}) {
            auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
            album->Title = QString::fromLatin1(code);
            album->EditCollector().Barcode = QString::fromLatin1(code);
        }
    }
    const QString text = BarcodeStack::TextOfBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TBarcodeStack stack;
    stack.SetText(text);
    stack.CheckCollection(root);
    const std::vector<TStackEntry>& entries = stack.Entries();
    if (entries.size() > size_t(BarcodeStack::MaxLines))
        __builtin_trap();
    for (const TStackEntry& e : entries) {
        if (e.Text.isEmpty() || e.Text.size() > BarcodeStack::MaxLineLength || e.Count < 1)
            __builtin_trap();
        if (!e.Digits.isEmpty()) {
            if (e.Digits.size() < 6 || e.Digits.size() > 20)
                __builtin_trap();
            if (!TBarcodeStack::QueryOf(e).startsWith(QLatin1String("barcode:") + e.Digits))
                __builtin_trap();
        } else if (e.Result != TStackResult::NotABarcode) {
            __builtin_trap();
        }
        (void)e.ResultText();
        (void)OwnedMessage(root, e.Text);
    }
    (void)stack.Summary();
    return 0;
}
