#include "rtf/RTFControlWord.h"

#include <unordered_map>

namespace {

using W = RTFControlWord;

const std::unordered_map<std::string_view, RTFControlWord>& Words()
{
    static const std::unordered_map<std::string_view, RTFControlWord> words = {
        {"ansi", W::Ansi}, {"mac", W::Mac}, {"pc", W::Pc}, {"pca", W::Pca},
        {"ansicpg", W::AnsiCpg}, {"colortbl", W::ColorTbl}, {"uc", W::Uc}, {"u", W::U},
        {"fonttbl", W::FontTbl}, {"stylesheet", W::StyleSheet}, {"info", W::Info}, {"deff", W::Deff},
        {"mmath", W::Math}, {"mbrk", W::Math}, {"msmall", W::Math}, {"mdisp", W::Math},
        {"ml", W::Math}, {"mr", W::Math}, {"mdef", W::Math}, {"mwrap", W::Math},
        {"mint", W::Math}, {"mnary", W::Math},
        {"paperw", W::PaperW}, {"paperh", W::PaperH}, {"margl", W::MargL}, {"margr", W::MargR},
        {"margt", W::MargT}, {"margb", W::MargB},
        {"f", W::F}, {"fs", W::Fs}, {"b", W::B}, {"i", W::I}, {"ul", W::Ul},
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
        {"page", W::Page}, {"cell", W::Cell}, {"row", W::Row},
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
    return words;
}

} // namespace

RTFControlWord LookUpControlWord(std::string_view letters)
{
    const auto& words = Words();
    const auto found = words.find(letters);
    return found == words.end() ? RTFControlWord::Unknown : found->second;
}
