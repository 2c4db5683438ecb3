/*
 * Maps the letters of an RTF control word to the enumerator that stands for it. The word list is
 * turned into a hash table during compilation, so a lookup needs no set-up, no allocation and no
 * lock. Building and searching share the hash and the way they step past occupied slots; changing
 * one without the other would make listed words impossible to find.
 */
#include "rtf/RTFControlWord.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

using W = RTFControlWord;

// Entries have neither backslash nor parameter: \fs24 is looked up as "fs". Several spellings may
// share an enumerator where they are handled alike, as all header and footer words do, and the
// caller can then no longer tell them apart. Order matters only for a word listed twice: the
// earlier entry is the one found.
constexpr std::pair<std::string_view, RTFControlWord> Words[] = {
    {"ansi", W::Ansi}, {"mac", W::Mac}, {"pc", W::Pc}, {"pca", W::Pca},
    {"ansicpg", W::AnsiCpg}, {"colortbl", W::ColorTbl}, {"uc", W::Uc}, {"u", W::U},
    {"fonttbl", W::FontTbl}, {"stylesheet", W::StyleSheet}, {"info", W::Info}, {"deff", W::Deff},
    {"mmath", W::Math}, {"mbrk", W::Math}, {"msmall", W::Math}, {"mdisp", W::Math},
    {"ml", W::Math}, {"mr", W::Math}, {"mdef", W::Math}, {"mwrap", W::Math},
    {"mint", W::Math}, {"mnary", W::Math},
    {"paperw", W::PaperW}, {"paperh", W::PaperH}, {"margl", W::MargL}, {"margr", W::MargR},
    {"margt", W::MargT}, {"margb", W::MargB},
    {"f", W::F}, {"fs", W::Fs}, {"b", W::B}, {"i", W::I}, {"afs", W::AFs}, {"ab", W::AB}, {"ai", W::AI},
    {"rtlch", W::RtlCh}, {"ltrch", W::LtrCh}, {"ul", W::Ul},
    {"ulnone", W::UlNone}, {"strike", W::Strike}, {"super", W::Super}, {"sub", W::Sub},
    {"nosupersub", W::NoSuperSub}, {"up", W::Up}, {"dn", W::Dn}, {"v", W::V},
    {"cs", W::Cs}, {"cf", W::Cf}, {"cb", W::Cb},
    {"chcbpat", W::ChCbPat}, {"highlight", W::Highlight},
    {"plain", W::Plain},
    {"tab", W::Tab}, {"lquote", W::LQuote}, {"rquote", W::RQuote},
    {"ldblquote", W::LDblQuote}, {"rdblquote", W::RDblQuote}, {"bullet", W::Bullet},
    {"endash", W::EnDash}, {"emdash", W::EmDash}, {"emspace", W::EmSpace},
    {"enspace", W::EnSpace}, {"qmspace", W::QmSpace},
    {"line", W::Line}, {"tx", W::Tx}, {"tqr", W::Tqr}, {"tqc", W::Tqc}, {"par", W::Par},
    {"pard", W::Pard}, {"s", W::S}, {"ql", W::Ql}, {"qc", W::Qc}, {"qr", W::Qr},
    {"sa", W::Sa}, {"sb", W::Sb}, {"sl", W::Sl}, {"slmult", W::SlMult}, {"cbpat", W::CbPat},
    {"li", W::Li}, {"ri", W::Ri}, {"fi", W::Fi}, {"pagebb", W::PageBB},
    {"page", W::Page}, {"rtlpar", W::RtlPar}, {"ltrpar", W::LtrPar}, {"trowd", W::TRowD}, {"intbl", W::InTbl}, {"cell", W::Cell}, {"row", W::Row},
    {"nestcell", W::Cell}, {"nonesttables", W::NoNestTables},
    {"header", W::Header}, {"headerl", W::Header}, {"headerr", W::Header}, {"headerf", W::Header},
    {"footer", W::Header}, {"footerl", W::Header}, {"footerr", W::Header}, {"footerf", W::Header},
    {"footnote", W::Footnote}, {"ftnalt", W::FtnAlt}, {"chftn", W::ChFtn},
    {"annotation", W::Annotation}, {"chatn", W::ChAtn},
    {"ftnnar", W::FtnNAr}, {"ftnnalc", W::FtnNAlc}, {"ftnnauc", W::FtnNAuc}, {"ftnnrlc", W::FtnNRlc},
    {"ftnnruc", W::FtnNRuc}, {"aftnnar", W::AFtnNAr}, {"aftnnalc", W::AFtnNAlc}, {"aftnnauc", W::AFtnNAuc},
    {"aftnnrlc", W::AFtnNRlc}, {"aftnnruc", W::AFtnNRuc},
    {"listtext", W::ListText}, {"pntext", W::PnText}, {"pn", W::Pn}, {"pnseclvl", W::PnSecLvl},
    {"pnlvlbody", W::PnLvlBody},
    {"pnlvlblt", W::PnLvlBlt}, {"pndec", W::PnDec}, {"pnucrm", W::PnUcrm}, {"pnlcrm", W::PnLcrm},
    {"pnucltr", W::PnUcltr}, {"pnlcltr", W::PnLcltr}, {"pnstart", W::PnStart}, {"pnf", W::PnF}, {"pntxtb", W::PnTxtB},
    {"pntxta", W::PnTxtA}, {"ls", W::Ls}, {"pnlvl", W::PnLvl}, {"pnrestart", W::PnRestart}, {"pnprev", W::PnPrev},
    {"ilvl", W::Ilvl}, {"sect", W::Sect}, {"listtable", W::ListTable}, {"list", W::List}, {"listid", W::ListId},
    {"listlevel", W::ListLevel}, {"levelnfc", W::LevelNfc}, {"levelnfcn", W::LevelNfc},
    {"levelstartat", W::LevelStartAt}, {"leveltext", W::LevelText}, {"levelnumbers", W::LevelNumbers},
    {"levelfollow", W::LevelFollow}, {"levellegal", W::LevelLegal}, {"levelnorestart", W::LevelNoRestart},
    {"listname", W::ListName}, {"listoverridetable", W::ListOverrideTable}, {"listoverride", W::ListOverride},
    {"lfolevel", W::LfoLevel}, {"listoverridestartat", W::ListOverrideStartAt},
    {"pict", W::Pict}, {"field", W::Field}, {"shppict", W::ShpPict},
    {"nonshppict", W::NonShpPict},
    {"shp", W::Shp}, {"shpinst", W::ShpInst}, {"shprslt", W::ShpRslt},
    {"fcharset", W::FCharset}, {"red", W::Red}, {"green", W::Green}, {"blue", W::Blue},
    {"fldinst", W::FldInst}, {"fldrslt", W::FldRslt}, {"datafield", W::DataField},
    {"pngblip", W::PngBlip}, {"jpegblip", W::JpegBlip}, {"macpict", W::MacPict},
    {"emfblip", W::EmfBlip}, {"pmmetafile", W::PmMetafile}, {"wmetafile", W::WMetafile},
    {"picw", W::PicW}, {"pich", W::PicH}, {"picwgoal", W::PicWGoal}, {"pichgoal", W::PicHGoal},
    {"picscalex", W::PicScaleX}, {"picscaley", W::PicScaleY},
    {"bliptag", W::BlipTag}, {"sn", W::Sn}, {"sp", W::Sp}, {"sv", W::Sv}, {"bin", W::Bin},
};

// Looked up for every control word of a letter: an open-addressing table
// of indexes into Words, with a hash that costs a few instructions a letter.
constexpr size_t Slots = 512;
// Holds two rules at once. At most 255 words keep the index plus one within a uint8_t, and a table
// less than half full keeps probes short and leaves empty slots for a failed search to stop at.
// Raising Slots to make room for more words would also need a wider entry type.
static_assert(std::size(Words) < Slots / 2);

// 32-bit FNV-1a; the unsigned product wraps by design. Case counts, as it does in RTF.
constexpr uint32_t Hash(std::string_view letters)
{
    uint32_t h = 2166136261u;
    for (const char c : letters)
        h = (h ^ uint8_t(c)) * 16777619u;
    // The cast keeps the result the same whether or not char is signed on the platform.
    return h;
}

// Indexes instead of pairs keep the table at 512 bytes.
constexpr std::array<uint8_t, Slots> Table = [] {
    std::array<uint8_t, Slots> table{}; // 0: empty, else the index in Words plus one
    for (size_t i = 0; i < std::size(Words); ++i) {
        // For example, "b" hashes to slot 485. If that is taken, 486 is tried next, and after 511
        // the search goes on at 0.
        size_t slot = Hash(Words[i].first) % Slots;
        while (table[slot] != 0)
            slot = (slot + 1) % Slots;
        // One is added because 0 means empty: "b", at index 30 in Words, is stored as 31.
        table[slot] = uint8_t(i + 1);
    }
    return table;
}();

} // namespace

// Returns Unknown for letters that are not listed, including an empty view. The view is read only
// during the call.
RTFControlWord LookUpControlWord(std::string_view letters)
{
    // Has no end condition of its own: it stops at the word or at an empty slot, and the table
    // always has empty ones.
    for (size_t slot = Hash(letters) % Slots;; slot = (slot + 1) % Slots) {
        const uint8_t entry = Table[slot];
        // Insertion would have used this slot, so the word cannot lie further on. This holds
        // because entries are never removed.
        if (entry == 0)
            return RTFControlWord::Unknown;
        // Different words can meet in one slot, so the letters decide, not the hash; a mismatch
        // moves on to the next slot.
        if (Words[entry - 1].first == letters)
            return Words[entry - 1].second;
    }
}
