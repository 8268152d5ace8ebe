// The tables of the other languages hold the German numbers under translated designations:
// every lookup by row gives the German value, so a project calculates alike in every language.

#include "core/UserMessages.h"
#include "refdata/PsiTabellenLaden.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vitrano {
namespace {

// Loads the shipped tables of one language folder in the window or facade variant. Loading must
// succeed, and any message passed to the receiver is collected and must stay absent.
t_satzdaten Geladen(const char* sprache, bool fassade) {
    QStringList meldungen;
    TScopedMessageReceiver empfaenger([&](const QString& text) { meldungen << text; });
    t_satzdaten tabellen;
    TPsiListen listen;
    const QString ordner = QStringLiteral(VITRANO_SHIPPED_DATA_DIR "/") + sprache;
    EXPECT_TRUE(PsiTabellenLaden(tabellen, listen, fassade, ordner)) << sprache;
    EXPECT_EQ(meldungen, QStringList()) << sprache;
    return tabellen;
}

// Every bound, the midpoints between neighbouring bounds and a value beyond each end, so that
// each range row is met inside, on both of its bounds and just outside.
std::vector<double> Stuetzstellen(std::vector<double> grenzen) {
    // Sorting and dropping duplicates first makes each midpoint fall strictly between two
    // different bounds: bounds 1.0, 1.6, 1.0 give the points 0.95, 1.0, 1.3, 1.6, 1.65.
    std::sort(grenzen.begin(), grenzen.end());
    grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
    std::vector<double> stellen;
    // No bounds give no points, which the callers reject with ASSERT_FALSE.
    if (grenzen.empty()) {
        return stellen;
    }
    // 0.05 below the lowest and above the highest bound probes just outside every range.
    stellen.push_back(grenzen.front() - 0.05);
    for (std::size_t i = 0; i < grenzen.size(); ++i) {
        stellen.push_back(grenzen[i]);
        if (i + 1 < grenzen.size()) {
            stellen.push_back((grenzen[i] + grenzen[i + 1]) / 2);
        }
    }
    stellen.push_back(grenzen.back() + 0.05);
    return stellen;
}

// Parameters are the language folder and whether the facade variant is loaded; each test compares
// that language against German of the same variant.
class TranslatedTables : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        // Both table sets are loaded anew before every test, so no test depends on another's
        // state.
        const auto [sprache, fassade] = GetParam();
        FDeutsch = Geladen("de", fassade);
        FUebersetzt = Geladen(sprache, fassade);
    }

    t_satzdaten FDeutsch;
    t_satzdaten FUebersetzt;
};

TEST_P(TranslatedTables, HoldTheGermanRowsAndNumbers) {
    // Equal counts are asserted first because the loops below index the translated tables with the
    // German row numbers, which start at 1.
    ASSERT_EQ(FUebersetzt.anzahlRahmen(), FDeutsch.anzahlRahmen());
    ASSERT_EQ(FUebersetzt.anzahlabstand(), FDeutsch.anzahlabstand());
    ASSERT_EQ(FUebersetzt.anzahlSprosse1(), FDeutsch.anzahlSprosse1());
    ASSERT_EQ(FUebersetzt.anzahlSprosse2(), FDeutsch.anzahlSprosse2());
    ASSERT_EQ(FUebersetzt.anzahlGlas(), FDeutsch.anzahlGlas());
    // Rows are compared by position: the row at index f must carry the same number and values in
    // both languages; only the designations may differ.
    for (int f = 1; f <= FDeutsch.anzahlRahmen(); ++f) {
        const t_rahmen& de = *FDeutsch.srahmen(f);
        const t_rahmen& ue = *FUebersetzt.srahmen(f);
        SCOPED_TRACE(de.namerahmen.toStdString());
        EXPECT_EQ(ue.nr, de.nr);
        EXPECT_EQ(ue.uf, de.uf);
        EXPECT_EQ(ue.breite, de.breite);
    }
    for (int s = 1; s <= FDeutsch.anzahlabstand(); ++s) {
        EXPECT_EQ(FUebersetzt.sabstand(s)->nr, FDeutsch.sabstand(s)->nr);
    }
    for (int b = 1; b <= FDeutsch.anzahlSprosse1(); ++b) {
        EXPECT_EQ(FUebersetzt.sSprosse1(b)->nr, FDeutsch.sSprosse1(b)->nr);
    }
    for (int b = 1; b <= FDeutsch.anzahlSprosse2(); ++b) {
        EXPECT_EQ(FUebersetzt.sSprosse2(b)->nr, FDeutsch.sSprosse2(b)->nr);
    }
    for (int g = 1; g <= FDeutsch.anzahlGlas(); ++g) {
        const t_glas& de = *FDeutsch.sglas(g);
        const t_glas& ue = *FUebersetzt.sglas(g);
        SCOPED_TRACE(de.nameglas.toStdString());
        EXPECT_EQ(ue.nr, de.nr);
        EXPECT_EQ(ue.dElementDicke, de.dElementDicke);
        EXPECT_EQ(ue.ug, de.ug);
        EXPECT_EQ(ue.dLichtdurchl, de.dLichtdurchl);
        EXPECT_EQ(ue.dGwert, de.dGwert);
        EXPECT_EQ(ue.GeheimGlas, de.GeheimGlas);
    }

    // Range rows are compared in file order; all ten bounds and values go into one vector each, so
    // a mismatch shows the whole row.
    const auto& randDe = FDeutsch.sBereich_Rahmen_Glas();
    const auto& randUe = FUebersetzt.sBereich_Rahmen_Glas();
    ASSERT_EQ(randUe.size(), randDe.size());
    for (std::size_t i = 0; i < randDe.size(); ++i) {
        SCOPED_TRACE("edge row " + std::to_string(i + 1));
        const t_Bereich_Rahmen_Glas& de = randDe[i];
        const t_Bereich_Rahmen_Glas& ue = randUe[i];
        const std::vector<double> zahlenDe = {
            de.dUf_Min_Psi,  de.dUf_Max_Psi,  de.dUg_Min_Psi,  de.dUg_Max_Psi,  de.dPsi,
            de.dUf_Min_fRsi, de.dUf_Max_fRsi, de.dUg_Min_fRsi, de.dUg_Max_fRsi, de.dfRsi};
        const std::vector<double> zahlenUe = {
            ue.dUf_Min_Psi,  ue.dUf_Max_Psi,  ue.dUg_Min_Psi,  ue.dUg_Max_Psi,  ue.dPsi,
            ue.dUf_Min_fRsi, ue.dUf_Max_fRsi, ue.dUg_Min_fRsi, ue.dUg_Max_fRsi, ue.dfRsi};
        EXPECT_EQ(zahlenUe, zahlenDe);
    }
    // Both glazing bar range lists, inner and hidden, are checked by one loop over pairs of German
    // and translated lists.
    for (const auto& bereiche :
         {std::pair{&FDeutsch.sBereich_Sprosse_innen(), &FUebersetzt.sBereich_Sprosse_innen()},
          std::pair{&FDeutsch.sBereich_Sprosse_verdeckt(),
                    &FUebersetzt.sBereich_Sprosse_verdeckt()}}) {
        ASSERT_EQ(bereiche.second->size(), bereiche.first->size());
        for (std::size_t i = 0; i < bereiche.first->size(); ++i) {
            const t_Bereich_Sprosse& de = (*bereiche.first)[i];
            const t_Bereich_Sprosse& ue = (*bereiche.second)[i];
            SCOPED_TRACE(de.sSprosse.toStdString());
            EXPECT_EQ(ue.dUg_Min_Psi, de.dUg_Min_Psi);
            EXPECT_EQ(ue.dUg_Max_Psi, de.dUg_Max_Psi);
            EXPECT_EQ(ue.dPsi, de.dPsi);
        }
    }
}

// Psi and fRsi of every frame with every spacer over Uf and Ug on and between all bounds of
// the German rows; the Uf and Ug ranges of every frame.
TEST_P(TranslatedTables, EdgeLookupsGiveTheGermanValues) {
    // Collects every Uf and Ug bound of all German edge rows, for both Psi and fRsi, so the
    // lookups below meet each row on and around its bounds.
    std::vector<double> ufGrenzen;
    std::vector<double> ugGrenzen;
    for (const t_Bereich_Rahmen_Glas& bereich : FDeutsch.sBereich_Rahmen_Glas()) {
        ufGrenzen.insert(ufGrenzen.end(), {bereich.dUf_Min_Psi, bereich.dUf_Max_Psi,
                                           bereich.dUf_Min_fRsi, bereich.dUf_Max_fRsi});
        ugGrenzen.insert(ugGrenzen.end(), {bereich.dUg_Min_Psi, bereich.dUg_Max_Psi,
                                           bereich.dUg_Min_fRsi, bereich.dUg_Max_fRsi});
    }
    const std::vector<double> ufStellen = Stuetzstellen(ufGrenzen);
    const std::vector<double> ugStellen = Stuetzstellen(ugGrenzen);
    ASSERT_FALSE(ufStellen.empty());
    ASSERT_FALSE(ugStellen.empty());

    // Counts lookups that found a row rather than the fallback value.
    int gefunden = 0;
    for (int f = 1; f <= FDeutsch.anzahlRahmen(); ++f) {
        for (int s = 1; s <= FDeutsch.anzahlabstand(); ++s) {
            SCOPED_TRACE(FUebersetzt.srahmen(f)->namerahmen.toStdString() + " / " +
                         FUebersetzt.sabstand(s)->nameabstand.toStdString());
            for (const double uf : ufStellen) {
                for (const double ug : ugStellen) {
                    // Every frame with every spacer at every Uf and Ug point; ASSERT stops the
                    // test at the first difference, and the trace names the frame and spacer.
                    const double psi = FDeutsch.PsiRahmenGlas(f, s, uf, ug);
                    ASSERT_EQ(FUebersetzt.PsiRahmenGlas(f, s, uf, ug), psi)
                        << "Uf " << uf << " Ug " << ug;
                    ASSERT_EQ(FUebersetzt.FRsiRahmenGlas(f, s, uf, ug),
                              FDeutsch.FRsiRahmenGlas(f, s, uf, ug))
                        << "Uf " << uf << " Ug " << ug;
                    gefunden += psi != t_satzdaten::StandardPsiRand ? 1 : 0;
                }
            }
        }
        double deMin = -1;
        double deMax = -1;
        double ueMin = -1;
        double ueMax = -1;
        // Each frame must have a Uf and a Ug range in both languages, and the two ranges must
        // match.
        ASSERT_TRUE(FDeutsch.UfBereichRahmenGlas(f, deMin, deMax));
        ASSERT_TRUE(FUebersetzt.UfBereichRahmenGlas(f, ueMin, ueMax));
        EXPECT_EQ(ueMin, deMin);
        EXPECT_EQ(ueMax, deMax);
        ASSERT_TRUE(FDeutsch.UgBereichRahmenGlas(f, deMin, deMax));
        ASSERT_TRUE(FUebersetzt.UgBereichRahmenGlas(f, ueMin, ueMax));
        EXPECT_EQ(ueMin, deMin);
        EXPECT_EQ(ueMax, deMax);
    }
    // The German rows are found, so equal results are not just two fallbacks.
    EXPECT_GT(gefunden, 0);
}

// Bounds of inner and hidden bars are pooled, so each bar type is also probed at the other list's
// bounds.
TEST_P(TranslatedTables, GlazingBarLookupsGiveTheGermanValues) {
    std::vector<double> grenzen;
    for (const auto* bereiche :
         {&FDeutsch.sBereich_Sprosse_innen(), &FDeutsch.sBereich_Sprosse_verdeckt()}) {
        for (const t_Bereich_Sprosse& bereich : *bereiche) {
            grenzen.insert(grenzen.end(), {bereich.dUg_Min_Psi, bereich.dUg_Max_Psi});
        }
    }
    const std::vector<double> ugStellen = Stuetzstellen(grenzen);
    ASSERT_FALSE(ugStellen.empty());

    // Sprosse1 rows are looked up with PsiSprosseInnen and Sprosse2 rows with PsiSprosseVerdeckt.
    // Each bar must also have a non-empty Ug range, minimum below maximum, that is equal in both
    // languages.
    for (int b = 1; b <= FDeutsch.anzahlSprosse1(); ++b) {
        SCOPED_TRACE(FUebersetzt.sSprosse1(b)->material.toStdString());
        for (const double ug : ugStellen) {
            EXPECT_EQ(FUebersetzt.PsiSprosseInnen(b, ug), FDeutsch.PsiSprosseInnen(b, ug)) << ug;
        }
        double deMin = 0;
        double deMax = 0;
        double ueMin = 0;
        double ueMax = 0;
        ASSERT_TRUE(FDeutsch.UgBereichSprosseInnen(b, deMin, deMax));
        ASSERT_TRUE(FUebersetzt.UgBereichSprosseInnen(b, ueMin, ueMax));
        EXPECT_LT(deMin, deMax);
        EXPECT_EQ(ueMin, deMin);
        EXPECT_EQ(ueMax, deMax);
    }
    for (int b = 1; b <= FDeutsch.anzahlSprosse2(); ++b) {
        SCOPED_TRACE(FUebersetzt.sSprosse2(b)->material.toStdString());
        for (const double ug : ugStellen) {
            EXPECT_EQ(FUebersetzt.PsiSprosseVerdeckt(b, ug), FDeutsch.PsiSprosseVerdeckt(b, ug))
                << ug;
        }
        double deMin = 0;
        double deMax = 0;
        double ueMin = 0;
        double ueMax = 0;
        ASSERT_TRUE(FDeutsch.UgBereichSprosseVerdeckt(b, deMin, deMax));
        ASSERT_TRUE(FUebersetzt.UgBereichSprosseVerdeckt(b, ueMin, ueMax));
        EXPECT_LT(deMin, deMax);
        EXPECT_EQ(ueMin, deMin);
        EXPECT_EQ(ueMax, deMax);
    }
}

// Runs each TranslatedTables test four times: English and French, each in the facade and the
// window variant. Names such as enFacade and frWindow tell the runs apart.
INSTANTIATE_TEST_SUITE_P(LanguagesAndVariants, TranslatedTables,
                         ::testing::Combine(::testing::Values("en", "fr"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<TranslatedTables::ParamType>& p) {
                             return std::string(std::get<0>(p.param)) +
                                    (std::get<1>(p.param) ? "Facade" : "Window");
                         });

// The designations shown in the lists, by row; glasses give category, product and type.
QStringList Bezeichnungen(const t_satzdaten& tabellen) {
    // The order is fixed: all frames with name and type, then spacers, both bar lists and glasses.
    // Equal indices in two languages therefore name the same field of the same row.
    QStringList namen;
    for (int f = 1; f <= tabellen.anzahlRahmen(); ++f) {
        namen << tabellen.srahmen(f)->namerahmen << tabellen.srahmen(f)->sTyp;
    }
    for (int s = 1; s <= tabellen.anzahlabstand(); ++s) {
        namen << tabellen.sabstand(s)->nameabstand;
    }
    for (int b = 1; b <= tabellen.anzahlSprosse1(); ++b) {
        namen << tabellen.sSprosse1(b)->material;
    }
    for (int b = 1; b <= tabellen.anzahlSprosse2(); ++b) {
        namen << tabellen.sSprosse2(b)->material;
    }
    for (int g = 1; g <= tabellen.anzahlGlas(); ++g) {
        const t_glas& glas = *tabellen.sglas(g);
        namen << glas.sTyp << glas.nameglas << glas.sNameGlas2;
    }
    return namen;
}

// A designation that English writes differently from German is a translated one; French must
// have its own text for it, not the English.
TEST(FrenchTables, TranslateWhatEnglishTranslates) {
    // Loads German, English and French separately for each variant, since the variants hold
    // different tables.
    for (const bool fassade : {false, true}) {
        SCOPED_TRACE(fassade ? "facade" : "window");
        const QStringList deutsch = Bezeichnungen(Geladen("de", fassade));
        const QStringList englisch = Bezeichnungen(Geladen("en", fassade));
        const QStringList franzoesisch = Bezeichnungen(Geladen("fr", fassade));
        ASSERT_EQ(englisch.size(), deutsch.size());
        ASSERT_EQ(franzoesisch.size(), deutsch.size());
        int uebersetzt = 0;
        for (qsizetype i = 0; i < deutsch.size(); ++i) {
            if (englisch[i] != deutsch[i]) {
                // Only fields that English changed are checked; a field English leaves as in
                // German may stay German in French too.
                EXPECT_NE(franzoesisch[i], englisch[i]) << franzoesisch[i].toStdString();
                ++uebersetzt;
            }
        }
        // At least one field must be translated, otherwise the check above would pass on tables
        // that are not translated at all.
        EXPECT_GT(uebersetzt, 0);
    }
}

// Two rows of one list with the same French designation could not be told apart, neither in
// the list nor by the range tables that find rows by it.
TEST(FrenchTables, ListRowsHaveDistinctDesignations) {
    for (const bool fassade : {false, true}) {
        SCOPED_TRACE(fassade ? "facade" : "window");
        const t_satzdaten tabellen = Geladen("fr", fassade);
        for (const TPsiTabelle tabelle :
             {TPsiTabelle::Rahmen, TPsiTabelle::Abstandhalter, TPsiTabelle::SprossenInnen,
              TPsiTabelle::SprossenVerdeckt, TPsiTabelle::Glas}) {
            // Namen gives the designations of one list; a set built from them is smaller than the
            // list exactly when two rows share a designation.
            const QStringList namen = tabellen.Namen(tabelle);
            EXPECT_FALSE(namen.isEmpty());
            const QSet<QString> verschieden(namen.begin(), namen.end());
            EXPECT_EQ(verschieden.size(), namen.size()) << namen.join(" | ").toStdString();
        }
    }
}

} // namespace
} // namespace vitrano
