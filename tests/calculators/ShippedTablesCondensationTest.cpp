// The condensation check with the tables shipped in data/: uncoated glazing and opaque panels
// must have a glass edge to examine.

#include "calculators/TauwasserCalculator.h"
#include "core/UserMessages.h"
#include "refdata/PsiTabellenLaden.h"

#include <gtest/gtest.h>
#include <string>

namespace vitrano {
namespace {

// Rows of the window frame, spacer and glass lists, the same in every language.
constexpr int RahmenHolz = 1;       // wood IV68, Uf 1.8
constexpr int RahmenPVC = 7;        // PVC 70 mm, Uf 1.2
constexpr int RahmenAluminium = 14; // aluminium thermally broken, Uf 2.0
constexpr int AbstandAlu = 1;
constexpr int AbstandTPS = 5;
constexpr int GlasUnbeschichtet = 1; // 4/16/4 air, uncoated, Ug 2.7
constexpr int PaneelPUR84 = 23;      // Up 0.3
constexpr int PaneelVakuum = 24;     // Up 0.1

struct TFall {
    int Rahmen;
    int Abstand;
    int Fuellung;
    double FRsi;
    bool Tauwasser; // at the start values 20 °C inside, -5 °C outside, 50 %
};

class ShippedTablesCondensation : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        QStringList meldungen;
        TScopedMessageReceiver empfaenger([&](const QString& text) { meldungen << text; });
        TPsiListen listen;
        const QString ordner = QStringLiteral(VITRANO_SHIPPED_DATA_DIR "/") + GetParam();
        ASSERT_TRUE(PsiTabellenLaden(FTabellen, listen, false, ordner));
        ASSERT_EQ(meldungen, QStringList());
    }

    // A one-field window with the frame on all four sides, the spacer and the infill.
    TFassadenSatz Fenster(const TFall& fall) const {
        const t_rahmen& rahmen = *FTabellen.srahmen(fall.Rahmen);
        const t_glas& glas = *FTabellen.sglas(fall.Fuellung);
        TFassadenSatz satz;
        satz.AnzahlVertikal = 1;
        satz.AnzahlHorizontal = 1;
        TElement& element = satz.Elemente.Add();
        element.Fuellung.Bezeichnung = glas.nameglas;
        element.Fuellung.UWert = glas.ug;
        element.Rahmen.Abstandshalter = fall.Abstand;
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.Material[seite] = fall.Rahmen;
            element.Rahmen.UWerte[seite] = rahmen.uf;
            element.Rahmen.Bezeichnung[seite] = rahmen.namerahmen;
        }
        return satz;
    }

    t_satzdaten FTabellen;
};

TEST_P(ShippedTablesCondensation, UncoatedGlazingAndPanelsHaveACriticalEdge) {
    ASSERT_DOUBLE_EQ(FTabellen.sglas(GlasUnbeschichtet)->ug, 2.7);
    ASSERT_DOUBLE_EQ(FTabellen.sglas(PaneelPUR84)->ug, 0.3);
    ASSERT_DOUBLE_EQ(FTabellen.sglas(PaneelVakuum)->ug, 0.1);
    // Uncoated glass: the value of the Ug 1.4-2.0 band lowered by 0.06; panels: the value of
    // the Ug 0.8-1.4 band. Below fRsi 0.57 the edge is colder than the dew point of 9.2 °C
    // (0.56 gives 9.0 °C).
    const TFall faelle[] = {
        {RahmenHolz, AbstandAlu, GlasUnbeschichtet, 0.34, true},
        {RahmenPVC, AbstandTPS, GlasUnbeschichtet, 0.56, true},
        {RahmenAluminium, AbstandAlu, GlasUnbeschichtet, 0.30, true},
        {RahmenAluminium, AbstandTPS, GlasUnbeschichtet, 0.52, true},
        {RahmenHolz, AbstandAlu, PaneelPUR84, 0.43, true},
        {RahmenPVC, AbstandTPS, PaneelVakuum, 0.65, false},
        {RahmenAluminium, AbstandAlu, PaneelVakuum, 0.39, true},
    };
    for (const TFall& fall : faelle) {
        TFassadenSatz satz = Fenster(fall);
        SCOPED_TRACE(satz.GetElement(1, 1)->Fuellung.Bezeichnung.toStdString() + " / " +
                     FTabellen.srahmen(fall.Rahmen)->namerahmen.toStdString() + " / " +
                     FTabellen.sabstand(fall.Abstand)->nameabstand.toStdString());
        TTauwasserCalculator rechner(FTabellen);
        rechner.SetDezimaltrenner(u'.');
        rechner.SetDatensatz(&satz);
        int zeile = 0;
        int spalte = 0;
        int seite = 0;
        rechner.KritischenGlasrandSuchen(zeile, spalte, seite);
        EXPECT_EQ(seite, TTauwasserCalculator::SeiteOben);

        ASSERT_TRUE(rechner.Rechne());
        EXPECT_DOUBLE_EQ(rechner.m_fRsi, fall.FRsi);
        EXPECT_EQ(rechner.m_i, 1);
        EXPECT_EQ(rechner.m_j, 1);
        EXPECT_EQ(rechner.Anzeige().Tauwasser, fall.Tauwasser);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTablesCondensation, ::testing::Values("de", "en", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& parameter) {
                             return std::string(parameter.param);
                         });

} // namespace
} // namespace vitrano
