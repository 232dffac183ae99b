/*
 * Maps a locale name such as "es-MX" or "sr_Latn_RS" to a four-hex-digit identifier string from a
 * constant table. WindowsLanguageId turns hyphens into underscores and then tries three lookups in
 * turn: Find on the whole name, Find on the name with a four-letter script removed by
 * WithoutScript, and a scan for the first entry with the same LanguageOf part. If none matches, it
 * returns DefaultLanguageId. Table order decides the last stage, since the first entry of a
 * language wins; LocaleLanguageTable exposes the same array.
 */
#include "app/language_ids.h"

namespace {

// Where a language is written in two scripts, the entry without a script is
// the script its locale data takes by default.
constexpr LocaleLanguage LocaleLanguages[] = {
    {"af_ZA", "0436"},
    {"am_ET", "045e"},
    {"ar_SA", "0401"}, {"ar_IQ", "0801"}, {"ar_EG", "0c01"}, {"ar_LY", "1001"},
    {"ar_DZ", "1401"}, {"ar_MA", "1801"}, {"ar_TN", "1c01"}, {"ar_OM", "2001"},
    {"ar_YE", "2401"}, {"ar_SY", "2801"}, {"ar_JO", "2c01"}, {"ar_LB", "3001"},
    {"ar_KW", "3401"}, {"ar_AE", "3801"}, {"ar_BH", "3c01"}, {"ar_QA", "4001"},
    {"as_IN", "044d"},
    {"az_AZ", "042c"}, {"az_Latn_AZ", "042c"}, {"az_Cyrl_AZ", "082c"},
    {"be_BY", "0423"},
    {"bg_BG", "0402"},
    {"bn_IN", "0445"}, {"bn_BD", "0845"},
    {"bs_BA", "141a"}, {"bs_Latn_BA", "141a"}, {"bs_Cyrl_BA", "201a"},
    {"ca_ES", "0403"},
    {"cs_CZ", "0405"},
    {"cy_GB", "0452"},
    {"da_DK", "0406"},
    {"de_DE", "0407"}, {"de_CH", "0807"}, {"de_AT", "0c07"}, {"de_LU", "1007"},
    {"de_LI", "1407"},
    {"el_GR", "0408"},
    {"en_US", "0409"}, {"en_GB", "0809"}, {"en_AU", "0c09"}, {"en_CA", "1009"},
    {"en_NZ", "1409"}, {"en_IE", "1809"}, {"en_ZA", "1c09"}, {"en_JM", "2009"},
    {"en_BZ", "2809"}, {"en_TT", "2c09"}, {"en_ZW", "3009"}, {"en_PH", "3409"},
    {"en_IN", "4009"}, {"en_MY", "4409"}, {"en_SG", "4809"},
    {"es_ES", "0c0a"}, {"es_ES_tradnl", "040a"}, {"es_MX", "080a"}, {"es_GT", "100a"},
    {"es_CR", "140a"}, {"es_PA", "180a"}, {"es_DO", "1c0a"}, {"es_VE", "200a"},
    {"es_CO", "240a"}, {"es_PE", "280a"}, {"es_AR", "2c0a"}, {"es_EC", "300a"},
    {"es_CL", "340a"}, {"es_UY", "380a"}, {"es_PY", "3c0a"}, {"es_BO", "400a"},
    {"es_SV", "440a"}, {"es_HN", "480a"}, {"es_NI", "4c0a"}, {"es_PR", "500a"},
    {"es_US", "540a"},
    {"et_EE", "0425"},
    {"eu_ES", "042d"},
    {"fa_IR", "0429"},
    {"fi_FI", "040b"},
    {"fil_PH", "0464"},
    {"fo_FO", "0438"},
    {"fr_FR", "040c"}, {"fr_BE", "080c"}, {"fr_CA", "0c0c"}, {"fr_CH", "100c"},
    {"fr_LU", "140c"}, {"fr_MC", "180c"},
    {"fy_NL", "0462"},
    {"ga_IE", "083c"},
    {"gl_ES", "0456"},
    {"gu_IN", "0447"},
    {"he_IL", "040d"},
    {"hi_IN", "0439"},
    {"hr_HR", "041a"}, {"hr_BA", "101a"},
    {"hu_HU", "040e"},
    {"hy_AM", "042b"},
    {"id_ID", "0421"},
    {"is_IS", "040f"},
    {"it_IT", "0410"}, {"it_CH", "0810"},
    {"ja_JP", "0411"},
    {"ka_GE", "0437"},
    {"kk_KZ", "043f"},
    {"km_KH", "0453"},
    {"kn_IN", "044b"},
    {"ko_KR", "0412"},
    {"ky_KG", "0440"},
    {"lb_LU", "046e"},
    {"lo_LA", "0454"},
    {"lt_LT", "0427"},
    {"lv_LV", "0426"},
    {"mk_MK", "042f"},
    {"ml_IN", "044c"},
    {"mn_MN", "0450"},
    {"mr_IN", "044e"},
    {"ms_MY", "043e"}, {"ms_BN", "083e"},
    {"mt_MT", "043a"},
    {"nb_NO", "0414"}, {"nn_NO", "0814"},
    {"ne_NP", "0461"},
    {"nl_NL", "0413"}, {"nl_BE", "0813"},
    {"pa_IN", "0446"},
    {"pl_PL", "0415"},
    {"pt_BR", "0416"}, {"pt_PT", "0816"},
    {"qu_BO", "046b"}, {"qu_EC", "086b"}, {"qu_PE", "0c6b"},
    {"rm_CH", "0417"},
    {"ro_RO", "0418"},
    {"ru_RU", "0419"},
    {"sk_SK", "041b"},
    {"sl_SI", "0424"},
    {"sq_AL", "041c"},
    {"sr_RS", "281a"}, {"sr_Cyrl_RS", "281a"}, {"sr_Latn_RS", "241a"},
    {"sr_ME", "2c1a"}, {"sr_Latn_ME", "2c1a"}, {"sr_Cyrl_ME", "301a"},
    {"sr_BA", "1c1a"}, {"sr_Cyrl_BA", "1c1a"}, {"sr_Latn_BA", "181a"},
    {"sr_Cyrl_CS", "0c1a"}, {"sr_Latn_CS", "081a"},
    {"sv_SE", "041d"}, {"sv_FI", "081d"},
    {"sw_KE", "0441"},
    {"ta_IN", "0449"},
    {"te_IN", "044a"},
    {"th_TH", "041e"},
    {"tr_TR", "041f"},
    {"tt_RU", "0444"},
    {"uk_UA", "0422"},
    {"ur_PK", "0420"},
    {"uz_UZ", "0443"}, {"uz_Latn_UZ", "0443"}, {"uz_Cyrl_UZ", "0843"},
    {"vi_VN", "042a"},
    {"xh_ZA", "0434"},
    {"zh_CN", "0804"}, {"zh_TW", "0404"}, {"zh_HK", "0c04"}, {"zh_SG", "1004"},
    {"zh_MO", "1404"},
    {"zu_ZA", "0435"},
};

// A linear scan with an exact, case-sensitive comparison, so "pt_pt" is not found here and only
// matches later by language. A nullptr result tells the caller to go on to its next lookup stage.
const char* Find(std::string_view name)
{
    for (const LocaleLanguage& entry : LocaleLanguages)
        if (name == entry.Name) return entry.Id;
    return nullptr;
}

// The part before the first underscore, or the whole name when there is none: "fil_PH" gives
// "fil", "fil" stays "fil", and an empty name gives an empty view.
std::string_view LanguageOf(std::string_view name) { return name.substr(0, name.find('_')); }

// "sr_Latn_RS" -> "sr_RS"; a name without a script stays as it is.
std::string WithoutScript(const std::string& name)
{
    const auto first = name.find('_');
    // With no first underscore, npos is carried into second, so the check below returns the name
    // unchanged.
    const auto second = first == std::string::npos ? first : name.find('_', first + 1);
    // Only a middle part of exactly four characters counts as a script. For "sr_Latn_RS", first =
    // 2 and second = 7, and 7 - 2 - 1 = 4, so the script is removed. "es_ES_tradnl" has a
    // two-character middle part and is returned as it is.
    if (second == std::string::npos || second - first - 1 != 4) return name;
    // The second underscore is kept, so "sr" + "_RS" joins language and territory with a single
    // separator.
    return name.substr(0, first) + name.substr(second);
}

}  // namespace

// A view of the static array, valid for the whole run.
std::span<const LocaleLanguage> LocaleLanguageTable() { return LocaleLanguages; }

std::string WindowsLanguageId(std::string_view localeName)
{
    std::string name(localeName);
    // Every table name uses "_", so "es-MX" must become "es_MX" before any lookup.
    for (char& c : name)
        if (c == '-') c = '_';

    if (const char* id = Find(name)) return id;
    // Reached for a script the table does not list with that territory, e.g. "pa_Guru_IN" is found
    // as "pa_IN".
    if (const char* id = Find(WithoutScript(name))) return id;
    const std::string_view language = LanguageOf(name);
    for (const LocaleLanguage& entry : LocaleLanguages)
        if (!language.empty() && LanguageOf(entry.Name) == language) return entry.Id;
    // Reached for an unknown language such as "xx_YY" and for empty input.
    return DefaultLanguageId;
}
