#include "calc/messages.h"

namespace calc {

QString MissingValueMessage(const QString& item)
{
    return item + QStringLiteral("値が入力されていないか、又は、０です。\r\n再入力して下さい。");
}

QString MixerCoefficientName(MixerCoefficient coefficient)
{
    switch (coefficient) {
    case MixerCoefficient::KOL: return QStringLiteral("KOL");
    case MixerCoefficient::KprimeOL: return QStringLiteral("K'OL");
    case MixerCoefficient::KOT: return QStringLiteral("KOT");
    }
    return {};
}

QString RefusalMessage(const Refusal& refusal)
{
    switch (refusal.kind) {
    case RefusalKind::MissingValue: return MissingValueMessage(refusal.item);
    case RefusalKind::MixerNotEntered:
        return QStringLiteral("スタティックの設定が正しくありません\r\n再入力してください。");
    case RefusalKind::BadMixerCoefficient:
        return QStringLiteral("スタティックミキサーの係数 %1 が数値ではありません。\r\n"
                              "スタティックミキサー設定で再入力してください。")
            .arg(MixerCoefficientName(refusal.coefficient));
    case RefusalKind::CannotCompute:
        return QStringLiteral("入力値では計算できません（値が範囲外です）。\r\n"
                              "入力値を確認してください。");
    }
    return {};
}

QString MixerEntryMessage(const MixerEntryRefusal& refusal)
{
    switch (refusal.kind) {
    case MixerEntryRefusalKind::MissingValue: return MissingValueMessage(QStringLiteral("所定の項目"));
    case MixerEntryRefusalKind::BadCoefficient:
        return QStringLiteral("%1 の値が数値ではありません。\r\n再入力して下さい。")
            .arg(MixerCoefficientName(MixerCoefficient(refusal.field - FirstMixerCoefficientField)));
    }
    return {};
}

QString AreaChangeMessage(const AreaChangeRefusal& refusal)
{
    switch (refusal.kind) {
    case AreaChangeRefusalKind::MarkerBeforeExpansion:
        return QStringLiteral("拡大前で無限大になっている部分が有ります。再入力して下さい");
    case AreaChangeRefusalKind::NotWidening: return QStringLiteral("拡大していない部分が有ります。再入力して下さい。");
    case AreaChangeRefusalKind::MarkerAfterContraction:
        return QStringLiteral("縮小後で無限大になっている部分が有ります。再入力して下さい");
    case AreaChangeRefusalKind::NotNarrowing: return QStringLiteral("縮小していない部分が有ります。再入力して下さい。");
    }
    return {};
}

}  // namespace calc
