#include "calc/bore_table.h"

#include <array>

namespace calc {
namespace {

struct Bore {
    const char16_t* size;
    const char16_t* innerDiameter;
};

constexpr std::array<Bore, NominalSizeCount> Bores{{
    {u"1/8B", u"6.5"},  {u"1/4B", u"9.2"},    {u"3/8B", u"12.7"},   {u"1/2B", u"16.1"}, {u"3/4B", u"21.6"},
    {u"1B", u"27.6"},   {u"1 1/4B", u"35.7"}, {u"1 1/2B", u"41.6"}, {u"2B", u"52.9"},   {u"2 1/2B", u"67.9"},
    {u"3B", u"80.7"},   {u"3 1/2B", u"93.2"}, {u"4B", u"105.3"},    {u"5B", u"130.8"},  {u"6B", u"155.2"},
    {u"7B", u"180.1"},  {u"8B", u"204.7"},    {u"9B", u"229.4"},    {u"10B", u"254.2"}, {u"12B", u"304.7"},
    {u"14B", u"339.8"}, {u"16B", u"390.6"},   {u"18B", u"441.4"},   {u"20B", u"492.2"},
}};

}  // namespace

const QStringList& NominalSizes()
{
    static const QStringList sizes = [] {
        QStringList list;
        for (const Bore& bore : Bores)
            list << QString::fromUtf16(bore.size);
        return list;
    }();
    return sizes;
}

QString BoreDiameter(int index)
{
    if (index >= 0 && index < NominalSizeCount)
        return QString::fromUtf16(Bores[static_cast<std::size_t>(index)].innerDiameter);
    if (index == MarkerBoreIndex)
        return InfinityMarker;
    return {};
}

}  // namespace calc
