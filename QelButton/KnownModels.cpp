/*
 * Ties each model code to the CLSID of its driver class in one fixed table and searches it in both
 * directions, by code and by class. Both searches run from the top and return the first match as a
 * pointer into the table, or null when there is none. The table lives as long as the program, so
 * callers may keep such a pointer and must not free it. Row order matters twice: it is the order
 * of the listing, and it decides which row wins should two rows share a code or a class.
 */
#include "QelButton/KnownModels.h"

#include <iterator>

#include "Platform/Base/Text.h"

namespace lk::qelbutton {
namespace {

// The scanner-driver stand-in of this installation (Outside/ScannerDriver).
constexpr CLSID CLSID_StandInScannerDriver = MakeGuid("{5C0A3B2E-7D41-4E8A-9B6F-2A1C3D4E5F60}");

}  // namespace

// In the order the "list" command shows them.
const KnownModel KnownModelTable[] = {
    {CLSID_StandInScannerDriver, u"LK-STANDIN"},
    {MakeGuid("{4F0E5697-48AE-46DA-BB39-E9C215249710}"), u"QS-110"},
    {MakeGuid("{04135395-D383-43D4-896C-ED81963FDD4B}"), u"QS-120"},
    {MakeGuid("{1F7FB261-36B8-4FD7-8110-D4F79E8916F7}"), u"QS-130"},
    {MakeGuid("{3EABFC1C-3EFE-4887-9396-C4B43EF6B958}"), u"QS-150"},
    {MakeGuid("{F210D9AA-612D-4727-AC16-A2C3213320C4}"), u"QS-210"},
    {MakeGuid("{8A73EF15-9D75-4402-B477-CB7EE8D6F9CA}"), u"QS-220"},
    {MakeGuid("{9EB6EBF6-F188-4398-BA50-1D77318573E7}"), u"QS-250"},
    {MakeGuid("{3332A4F4-BA69-4B21-BE22-62C1085EBAE5}"), u"QS-310"},
    {MakeGuid("{EDE16F57-95A9-4F28-9D4D-5FE11B61D995}"), u"QS-320"},
    {MakeGuid("{5490A586-4DD7-4267-8055-92334BEEF90D}"), u"QS-350"},
    {MakeGuid("{84712C94-BFF9-4C9D-B73D-4B182F2C82DF}"), u"QF-400"},
    {MakeGuid("{00FDCCCD-B064-4247-A690-9EFB5D5027D4}"), u"QF-410"},
    {MakeGuid("{7B9EA977-C6F9-4D46-B076-41437417B5C2}"), u"QF-420"},
    {MakeGuid("{3651D2F4-B0F5-45BB-8380-CAE92BA6BF03}"), u"QF-450"},
    {MakeGuid("{5ECD10A4-4AAE-4B5E-AD30-233504619EB3}"), u"QF-460"},
    {MakeGuid("{6967FE0B-73E3-4601-A1F3-1BE99494B998}"), u"QF-500"},
    {MakeGuid("{0E168A11-3ECF-439C-92BE-52EB3450D1A0}"), u"QF-510"},
    {MakeGuid("{6CCA9F84-72B2-4D58-B3A1-4F2A3EC7729A}"), u"QF-550"},
    {MakeGuid("{782BC5CF-C95C-4514-BF72-B168AE3777C4}"), u"QF-600"},
    {MakeGuid("{E4950F7F-2E4A-4045-881E-9922607132F4}"), u"QF-610"},
    {MakeGuid("{90940ED4-C6D4-4B47-BD05-0041A8A3E347}"), u"QD-1000"},
    {MakeGuid("{F2AD3905-5A58-46D9-913C-D43D9F0E6B46}"), u"QD-1010"},
    {MakeGuid("{61B91F78-8A17-48FB-9547-97ED2A5FF503}"), u"QD-1020"},
    {MakeGuid("{F7704B07-5E7B-4DD7-A8B2-3AD94E044C97}"), u"QD-1100"},
    {MakeGuid("{E8095981-7A3F-4023-8D6C-A748397A9B22}"), u"QD-1200"},
    {MakeGuid("{A187DBAB-57E2-4F2A-93C3-3B1A32266A17}"), u"QD-1210"},
    {MakeGuid("{54C01E56-1CF3-427F-9BA9-2DC84AC79C94}"), u"QD-1300"},
    {MakeGuid("{BE235F97-EF9A-451A-9848-12977DDD1E9A}"), u"QD-1400"},
    {MakeGuid("{0F543B1F-8138-4EA6-AAED-0E4B8DFC0CF7}"), u"QD-1500"},
    {MakeGuid("{B6682C20-BC49-43F9-A559-52617DC4DFE5}"), u"QD-1600"},
    {MakeGuid("{D409E63F-0AD0-4299-95F2-6C20A5527F95}"), u"QM-20"},
    {MakeGuid("{10D14D67-13A8-4FFA-AB01-961FEB6702D2}"), u"QM-30"},
    {MakeGuid("{DA378803-93B2-415C-9D33-35C8842E0B94}"), u"QM-40"},
    {MakeGuid("{BB7B63CA-8FAF-4991-B8C2-96E120363CDE}"), u"QM-50"},
    {MakeGuid("{2388FE61-EF03-43E6-93A6-AC1936571712}"), u"QM-60"},
    {MakeGuid("{A5F6F190-0B98-4BC1-915C-8B5D82CB0E08}"), u"QM-70"},
    {MakeGuid("{9531FD64-57C5-4468-B852-951209E7ADE0}"), u"QM-80"},
    {MakeGuid("{ED6C95FA-FF44-40FD-923D-C3C928B6CA29}"), u"QM-90"},
    {MakeGuid("{0821E003-DD2D-4578-834A-3A44E3E4C3FD}"), u"QP-1"},
    {MakeGuid("{FCC1F625-DD68-4725-B599-D85BC6BD99DE}"), u"QP-2"},
    {MakeGuid("{DE2E401F-7733-43FC-9B3E-827154CC007B}"), u"QP-3"},
    {MakeGuid("{AE7EE6FB-3306-4583-9937-39B874A977A1}"), u"QP-5"},
    {MakeGuid("{4BC48E43-695F-4426-83AB-6532FF4E7EC4}"), u"QP-7"},
    {MakeGuid("{103E194B-72D9-4FAC-8450-FF5E717ABF81}"), u"QP-9"},
    {MakeGuid("{E8D5D4DF-60D5-431A-802A-7F8CE5895FB0}"), u"QP-11"},
    {MakeGuid("{1D380272-C2DA-45E6-8D7C-7DD917C9B02B}"), u"QP-13"},
    {MakeGuid("{91BC3201-5E3C-491D-82FC-9C3D1ED5A9B1}"), u"QP-15"},
    {MakeGuid("{9D2695DC-46F2-4F2B-9999-2DDD0AC495B8}"), u"QN-300"},
    {MakeGuid("{FA47A01D-0464-46BD-889D-5277DC103B87}"), u"QN-310"},
    {MakeGuid("{966AC172-8EC2-4137-82F5-A5F6A13683CA}"), u"QN-320"},
    {MakeGuid("{2514A130-4596-41EF-AC38-C0992C6E0BBE}"), u"QN-330"},
    {MakeGuid("{A7C38085-9D23-4E1E-AFE7-5C562FD0F9D6}"), u"QN-340"},
    {MakeGuid("{11615CB4-D8D5-47FE-A9A5-D36626F1DE18}"), u"QN-350"},
    {MakeGuid("{6D6C0CEA-4CC0-45AE-8C79-4500C8BFDEA3}"), u"QN-360"},
    {MakeGuid("{743D36ED-46A3-4595-BAB8-EBD5B1131097}"), u"QN-370"},
    {MakeGuid("{5E326EBB-ED18-4B08-AEA5-B180C8FC1BED}"), u"QN-380"},
    {MakeGuid("{2EDC0428-B107-4D4B-A401-1FD1BB7BDF03}"), u"QN-390"},
    {MakeGuid("{E2A3FBCB-4130-4710-98BB-02925C49E676}"), u"QW-2000"},
    {MakeGuid("{8C666A12-A6B7-4F40-841A-4FAC16EB1814}"), u"QW-2100"},
    {MakeGuid("{1638C483-54E6-4878-8E36-D360253D606A}"), u"QW-2200"},
    {MakeGuid("{B5F17B3C-B12A-4850-B4C8-FC5F5BCA0F0D}"), u"QW-2300"},
    {MakeGuid("{A92DAF18-7BED-48E1-8960-F0512249FF2F}"), u"QW-2400"},
    {MakeGuid("{CBBF4CC3-2A81-407C-B0E3-17B29530D76B}"), u"QW-2500"},
    {MakeGuid("{8BE01AF6-5020-431B-81FA-FC8075430F4A}"), u"QW-2600"},
    {MakeGuid("{C487F881-3154-4FF0-864C-F65F97294775}"), u"QW-2700"},
    {MakeGuid("{91306C70-5080-4E37-BE36-A8156ECDBD62}"), u"QW-2800"},
    {MakeGuid("{39260A50-F53D-4ABF-8D97-213092E3F693}"), u"QW-2900"},
    {MakeGuid("{74006DB5-665E-4CC0-AC8C-D44637D922DB}"), u"QC-5"},
    {MakeGuid("{AE1BC41A-54BB-4D0C-96AE-1B6DFD081FA5}"), u"QC-6"},
    {MakeGuid("{6F4EEDF8-8E9B-43C1-BC2A-A6AE3850AB83}"), u"QC-7"},
    {MakeGuid("{7F5E53F9-BCA7-4924-BBA1-036C90D62D28}"), u"QC-8"},
    {MakeGuid("{A5EEC91E-660C-4FB8-AEE9-02CDD4A080FA}"), u"QC-9"},
    {MakeGuid("{F4BC9B23-8A5A-4C7E-8910-9ABDED016854}"), u"QC-10"},
    {MakeGuid("{96B43D85-9160-4CB4-A165-90FD44759DA7}"), u"QC-11"},
    {MakeGuid("{4E8EB4B5-C77B-4150-B024-4973B69A5C7F}"), u"QC-12"},
    {MakeGuid("{DA7D9D2C-C110-4221-B0CF-A3627B5FE7A3}"), u"QC-14"},
    {MakeGuid("{3B382C49-12E0-4F13-AA2A-8E643F78E469}"), u"QC-16"},
    {MakeGuid("{4B16D120-2C45-483C-A176-01809D52222D}"), u"QX-90"},
    {MakeGuid("{46B45272-DC12-4726-9E6D-DF4042686F7C}"), u"QX-95"},
    {MakeGuid("{EAFF581A-7507-448D-8F92-E5527904027C}"), u"QX-99"},
    {MakeGuid("{501EEDD9-9B6E-4602-88D6-233ABC887397}"), u"QX-100"},
    {MakeGuid("{FF005353-5EEB-4FCE-BEB4-6E727E763A25}"), u"QX-105"},
    {MakeGuid("{FD623371-0267-4022-9B7C-0D4519074AED}"), u"QX-110"},
    {MakeGuid("{EBDC15CA-C15C-4A64-B09C-4D56BDF5400E}"), u"QX-115"},
    {MakeGuid("{17C86759-93EA-4941-8096-F964F8CB67DD}"), u"QX-120"},
    {MakeGuid("{EB6825D0-E75A-4870-B303-F4A7596EF5D3}"), u"QX-125"},
    {MakeGuid("{32736DC4-B1D2-44B3-826E-314B0BB34E6B}"), u"QX-130"},
};
// Users of the header see the table's length only through kKnownModelCount, so adding or removing
// a row means changing that constant too. With 89 rows and a count of 88 the build stops here,
// before a loop over the count could miss the last row; with too few rows such a loop would run
// past the end.
static_assert(std::size(KnownModelTable) == kKnownModelCount);

// Takes a model as typed, with or without a "#" part, and leaves that part unread: "qp-1#3" finds
// the QP-1 row, and the 3 has no effect on the result. A caller that needs the device number has
// to get it from the original text, for instance with ParseDeviceNumber.
const KnownModel* FindKnownModel(WStringView text) {
    // Without a "#" find returns npos and substr keeps the whole text. Only the "#" ends the code,
    // and blanks are not trimmed: "QP-1 #3" leaves "QP-1 " with five characters, which matches no
    // row.
    const WStringView compared = text.substr(0, text.find(u'#'));
    // The length has to agree as well as the letters, so a code is not taken for a longer one that
    // begins with it: "QP-1" has four characters, "QP-11" has five. An empty text, or one that
    // starts with "#", has length 0 and so matches no row, because each code has at least one
    // character.
    for (const KnownModel& row : KnownModelTable)
        if (WStringView(row.code).size() == compared.size() && EqualsNoCase(row.code, compared))
            return &row;
    // An unknown code is an ordinary outcome, so test the pointer before reading a row through it.
    return nullptr;
}

// The reverse lookup, from a driver class to its model code; the argument's type picks between the
// two overloads. It compares the complete CLSID, so there is no partial or nearest match.
const KnownModel* FindKnownModel(REFCLSID driverClass) {
    for (const KnownModel& row : KnownModelTable)
        if (row.driverClass == driverClass)
            return &row;
    // Reached for a class that has no row. A driver found through ForEachScannerDriverClass can
    // end here, since that walk goes by the component category and not by this table.
    return nullptr;
}

}  // namespace lk::qelbutton
