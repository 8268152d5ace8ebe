// The tables shipped in data/ must load completely and cover what the dialogs offer.

#include "core/UserMessages.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/PsiZeile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vitrano {
namespace {

// Whether a psi row of the range table holds the frame's type, the spacer, Uf and Ug.
bool HatPsiZeile(const t_satzdaten& tabellen, const t_rahmen& rahmen, const t_abstand& abstand,
                 double ug) {
    for (const t_Bereich_Rahmen_Glas& bereich : tabellen.sBereich_Rahmen_Glas()) {
        if (KleinAbisZ(bereich.sRahmenTyp) == KleinAbisZ(rahmen.sTyp) &&
            KleinAbisZ(bereich.sAbstandhalter) == KleinAbisZ(abstand.nameabstand) &&
            bereich.dUf_Min_Psi <= rahmen.uf && rahmen.uf <= bereich.dUf_Max_Psi &&
            bereich.dUg_Min_Psi <= ug && ug <= bereich.dUg_Max_Psi) {
            return true;
        }
    }
    return false;
}

class ShippedTables : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        const auto [sprache, fassade] = GetParam();
        QStringList meldungen;
        TScopedMessageReceiver empfaenger([&](const QString& text) { meldungen << text; });
        TPsiListen listen;
        const QString ordner = QStringLiteral(VITRANO_SHIPPED_DATA_DIR "/") + sprache;
        EXPECT_TRUE(PsiTabellenLaden(FTabellen, listen, fassade, ordner));
        EXPECT_EQ(meldungen, QStringList());
    }

    t_satzdaten FTabellen;
};

TEST_P(ShippedTables, EveryTableHasRows) {
    EXPECT_GT(FTabellen.anzahlRahmen(), 0);
    EXPECT_GT(FTabellen.anzahlabstand(), 0);
    EXPECT_GT(FTabellen.anzahlSprosse1(), 0);
    EXPECT_GT(FTabellen.anzahlSprosse2(), 0);
    EXPECT_GT(FTabellen.anzahlGlas(), 0);
    EXPECT_FALSE(FTabellen.sBereich_Rahmen_Glas().empty());
    EXPECT_FALSE(FTabellen.sBereich_Sprosse_innen().empty());
    EXPECT_FALSE(FTabellen.sBereich_Sprosse_verdeckt().empty());
}

// Every frame of the list with every spacer, at the frame's default Uf, over Ug 0.4 to 2.0.
TEST_P(ShippedTables, EdgeRowsCoverEveryFrameAndSpacer) {
    for (int f = 1; f <= FTabellen.anzahlRahmen(); ++f) {
        const t_rahmen& rahmen = *FTabellen.srahmen(f);
        for (int s = 1; s <= FTabellen.anzahlabstand(); ++s) {
            const t_abstand& abstand = *FTabellen.sabstand(s);
            for (int zehntel = 4; zehntel <= 20; ++zehntel) {
                const double ug = zehntel / 10.0;
                SCOPED_TRACE(rahmen.namerahmen.toStdString() + " / " +
                             abstand.nameabstand.toStdString() + " / Ug " + std::to_string(ug));
                EXPECT_TRUE(HatPsiZeile(FTabellen, rahmen, abstand, ug));
                EXPECT_GT(FTabellen.FRsiRahmenGlas(f, s, rahmen.uf, ug), 0.0);
            }
        }
    }
}

TEST_P(ShippedTables, EveryGlazingBarHasRows) {
    for (int b = 1; b <= FTabellen.anzahlSprosse1(); ++b) {
        SCOPED_TRACE(FTabellen.sSprosse1(b)->material.toStdString());
        double minimum = 0;
        double maximum = 0;
        ASSERT_TRUE(FTabellen.UgBereichSprosseInnen(b, minimum, maximum));
        EXPECT_LT(minimum, maximum);
        EXPECT_GT(FTabellen.PsiSprosseInnen(b, (minimum + maximum) / 2), 0.0);
    }
    for (int b = 1; b <= FTabellen.anzahlSprosse2(); ++b) {
        SCOPED_TRACE(FTabellen.sSprosse2(b)->material.toStdString());
        double minimum = 0;
        double maximum = 0;
        ASSERT_TRUE(FTabellen.UgBereichSprosseVerdeckt(b, minimum, maximum));
        EXPECT_LT(minimum, maximum);
        EXPECT_GT(FTabellen.PsiSprosseVerdeckt(b, (minimum + maximum) / 2), 0.0);
    }
}

TEST_P(ShippedTables, EveryGlassHasItsValues) {
    for (int g = 1; g <= FTabellen.anzahlGlas(); ++g) {
        const t_glas& glas = *FTabellen.sglas(g);
        SCOPED_TRACE(glas.nameglas.toStdString());
        EXPECT_FALSE(glas.nameglas.isEmpty());
        EXPECT_GT(glas.ug, 0.0);
        EXPECT_GT(glas.dElementDicke, 0.0);
        EXPECT_TRUE(glas.GeheimGlas || glas.dGwert > 0.0);
    }
}

// Whether the spacer is the edge of an opaque panel: only panel edges reach below the Ug of
// the glazings in the facade tables.
bool IstPaneelrand(const t_satzdaten& tabellen, const t_abstand& abstand) {
    for (const t_Bereich_Rahmen_Glas& bereich : tabellen.sBereich_Rahmen_Glas()) {
        if (KleinAbisZ(bereich.sAbstandhalter) == KleinAbisZ(abstand.nameabstand) &&
            bereich.dUg_Min_Psi < 0.4) {
            return true;
        }
    }
    return false;
}

bool IstOpak(const t_glas& glas) {
    return glas.dLichtdurchl == 0.0;
}

// Every glass and panel of the list finds an edge with every frame and spacer that can hold it:
// in windows every spacer, in facades the glass spacers for glazings and the panel edges for
// panels.
TEST_P(ShippedTables, EveryInfillOfTheListHasAnEdge) {
    const bool fassade = std::get<1>(GetParam());
    for (int g = 1; g <= FTabellen.anzahlGlas(); ++g) {
        const t_glas& glas = *FTabellen.sglas(g);
        for (int f = 1; f <= FTabellen.anzahlRahmen(); ++f) {
            const t_rahmen& rahmen = *FTabellen.srahmen(f);
            for (int s = 1; s <= FTabellen.anzahlabstand(); ++s) {
                const t_abstand& abstand = *FTabellen.sabstand(s);
                if (fassade && IstPaneelrand(FTabellen, abstand) != IstOpak(glas)) {
                    continue;
                }
                SCOPED_TRACE(glas.nameglas.toStdString() + " / " + rahmen.namerahmen.toStdString() +
                             " / " + abstand.nameabstand.toStdString());
                EXPECT_TRUE(HatPsiZeile(FTabellen, rahmen, abstand, glas.ug));
                EXPECT_GT(FTabellen.FRsiRahmenGlas(f, s, rahmen.uf, glas.ug), 0.0);
            }
        }
    }
}

// Edge psi of uncoated glazing: EN ISO 10077-1 Table E.1 for windows, EN ISO 12631 Annex B for
// curtain walls. Rows of the frame and spacer lists, the same in every language.
struct TUnbeschichtetFall {
    bool Fassade;
    int Rahmen;
    int Abstand;
    double Psi;
};

constexpr int FensterHolz = 1;
constexpr int FensterPVC = 7;
constexpr int FensterHolzAlu = 11;
constexpr int FensterAluminium = 14;
constexpr int FensterAbstandAlu = 1;
constexpr int FensterAbstandEdelstahl = 2;
constexpr int FensterAbstandTPS = 5;
constexpr int FassadeAluminium = 1;
constexpr int FassadeStahl = 8;
constexpr int FassadeHolzAlu = 11;
constexpr int FassadeAbstandAlu = 1;
constexpr int FassadeAbstandTPS = 4;

const TUnbeschichtetFall UnbeschichtetFaelle[] = {
    // wood or PVC: 0.06 aluminium spacer, 0.05 warm edge (stainless box counts as warm edge)
    {false, FensterHolz, FensterAbstandAlu, 0.06},
    {false, FensterHolz, FensterAbstandTPS, 0.05},
    {false, FensterPVC, FensterAbstandAlu, 0.06},
    {false, FensterPVC, FensterAbstandEdelstahl, 0.05},
    {false, FensterHolzAlu, FensterAbstandAlu, 0.06},
    // metal with thermal break: 0.08 aluminium spacer, 0.06 warm edge
    {false, FensterAluminium, FensterAbstandAlu, 0.08},
    {false, FensterAluminium, FensterAbstandEdelstahl, 0.06},
    {false, FensterAluminium, FensterAbstandTPS, 0.06},
    // curtain walls: metal 0.13 / 0.09, wood-aluminium 0.08 / 0.06
    {true, FassadeAluminium, FassadeAbstandAlu, 0.13},
    {true, FassadeAluminium, FassadeAbstandTPS, 0.09},
    {true, FassadeStahl, FassadeAbstandAlu, 0.13},
    {true, FassadeHolzAlu, FassadeAbstandAlu, 0.08},
    {true, FassadeHolzAlu, FassadeAbstandTPS, 0.06},
};

TEST_P(ShippedTables, UncoatedGlazingAndPanelsGetTheTabulatedEdgePsi) {
    const bool fassade = std::get<1>(GetParam());
    // The uncoated double glazing of the list, and in windows the panels below the Ug of the
    // glazing rows; panels from Up 0.4 share the rows of triple glazing of the same Ug.
    std::vector<int> fuellungen;
    for (int g = 1; g <= FTabellen.anzahlGlas(); ++g) {
        const t_glas& glas = *FTabellen.sglas(g);
        if (glas.ug == 2.7 || (!fassade && IstOpak(glas) && glas.ug < 0.4)) {
            fuellungen.push_back(g);
        }
    }
    ASSERT_EQ(fuellungen.size(), fassade ? 1U : 3U);
    EXPECT_EQ(FTabellen.sabstand(fassade ? FassadeAbstandAlu : FensterAbstandAlu)->nameabstand,
              QStringLiteral("Aluminium"));
    EXPECT_EQ(FTabellen.sabstand(fassade ? FassadeAbstandTPS : FensterAbstandTPS)->nameabstand,
              QStringLiteral("TPS"));
    for (const TUnbeschichtetFall& fall : UnbeschichtetFaelle) {
        if (fall.Fassade != fassade) {
            continue;
        }
        const t_rahmen& rahmen = *FTabellen.srahmen(fall.Rahmen);
        for (int g : fuellungen) {
            const t_glas& glas = *FTabellen.sglas(g);
            SCOPED_TRACE(glas.nameglas.toStdString() + " / " + rahmen.namerahmen.toStdString() +
                         " / " + FTabellen.sabstand(fall.Abstand)->nameabstand.toStdString());
            EXPECT_DOUBLE_EQ(FTabellen.PsiRahmenGlas(fall.Rahmen, fall.Abstand, rahmen.uf, glas.ug),
                             fall.Psi);
            EXPECT_GT(FTabellen.FRsiRahmenGlas(fall.Rahmen, fall.Abstand, rahmen.uf, glas.ug), 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndVariants, ShippedTables,
                         ::testing::Combine(::testing::Values("de", "en", "fr"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<ShippedTables::ParamType>& parameter) {
                             return std::string(std::get<0>(parameter.param)) +
                                    (std::get<1>(parameter.param) ? "Facade" : "Window");
                         });

} // namespace
} // namespace vitrano
