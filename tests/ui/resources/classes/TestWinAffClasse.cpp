// The rows of the classes lists: which classes, parts and level headings
// the options give, in which order (parts under their class, whatever the
// sort column), the values of the 25 columns for a class, a part and a
// level row, the jump to a typed text and the next cell of an entry.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EcoleClasses.h"
#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinNiveau.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/lists/WinPrApp.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;
using V = std::vector<std::string>;

// The selection of list kind 3 for the time of a test.
struct Selection {
  // The list is shared by the whole program, so it is emptied first: elements left by earlier code
  // cannot mix with the ones asked. An element is a class number, or a class number with a part
  // number in its high 16 bits.
  explicit Selection(std::initializer_list<std::uint32_t> elements) {
    TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t e : elements) Traces::InsererTrie(e, s);
  }
  // Empties the list instead of putting back its former content. Two live Selection objects would
  // share the one list, and the first destroyed would empty it for both.
  ~Selection() { Traces::ViderListe(WinAffichage::InfosListe(3).Selection); }
};

// Sets the global deployed flag for a scope. The destructor sets it to false, not to its earlier
// value, so an inner one nested in another would leave the list folded for the rest of the outer
// scope.
struct Deploiement {
  explicit Deploiement(bool d) { AC::ListeDeployee = d; }
  ~Deploiement() { AC::ListeDeployee = false; }
};

TEST(ListeClasses, TheOptionsGiveTheirRowsWithThePartsUnderTheirClass) {
  EcoleClasses e;
  // 3D is not extracted: the extracted lists leave it out.
  ASSERT_TRUE(AC::DefinirExtractionClasseDe(e.c3D, false));
  // The selection element of a part: its class in the low 16 bits, the part above them. Class 7
  // with part 3 would give 7 + 3 * 65536 = 196615.
  const std::uint32_t g1 = e.c6A | (e.g1 << 16);
  struct Cas {
    const char* nom;
    std::uint16_t options;
    bool deployee;
    std::vector<std::uint32_t> selection;
    V attendu;
  } cas[] = {
      {"the classes list", AC::OptionsListeClasses, false, {}, {"4C", "5B", "6A"}},
      {"deployed", AC::OptionsListeClasses, true, {}, {"4C", "5B", "6A", "6A/G1", "6A/G2"}},
      {"options 0: the extracted ones", 0, false, {}, {"4C", "5B", "6A"}},
      {"every class but the default one", AC::OptionSansDefaut, false, {}, {"3D", "4C", "5B", "6A"}},
      {"parts asked", AC::OptionSansDefaut | AC::OptionParties, false, {},
       {"3D", "4C", "5B", "6A", "6A/G1", "6A/G2"}},
      {"a class and one part selected, deployed or not",
       AC::OptionSelection | AC::OptionPartiesSiDeployee, true, {e.c6A, g1}, {"6A", "6A/G1"}},
      {"the selection kept whole: every part of the selected class",
       AC::OptionSelection | AC::OptionSansFiltre | AC::OptionParties, false, {e.c6A},
       {"6A", "6A/G1", "6A/G2"}},
      {"level headings first, classes in name order under them",
       AC::OptionSansDefaut | AC::OptionNiveaux, false, {},
       {"#6ème", "6A", "#5ème", "5B", "#4ème", "4C", "#3ème", "3D"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Deploiement d(c.deployee);
    TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t x : c.selection) Traces::InsererTrie(x, s);
    // Built only once the deployed flag and the selection are in place, since both decide which
    // rows come out.
    AC::TSourceClasses source(AC::ColNom, c.options);
    EXPECT_EQ(EcoleClasses::Noms(source), c.attendu);
    // Also leaves the shared list empty after the last case, for the tests that follow.
    Traces::ViderListe(s);
  }
}

TEST(ListeClasses, TheDeployedListIsKeptWithTheBasesSettings) {
  EcoleClasses e;
  struct Garde {
    // Saved when the guard is built, so the guard has to stand before the line that replaces the
    // provider.
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    // Runs on an early exit through ASSERT_TRUE too, so the fixed version does not leak into other
    // tests.
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  for (const bool deployee : {true, false}) {
    SCOPED_TRACE(deployee ? "deployed" : "folded");
    Deploiement d(deployee);
    AC::TSourceClasses sourceAvant(AC::ColNom, AC::OptionsListeClasses);
    const V avant = EcoleClasses::Noms(sourceAvant);
    // Four classes, plus the two parts of 6A when deployed. Without this check, equal rows before
    // and after the reload could merely mean that the flag had no effect.
    EXPECT_EQ(avant.size(), deployee ? 6u : 4u);
    std::stringstream fichier;
    ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(fichier));
    // Another base opened without settings: folded.
    WinParametreUtilisateur::LireParametresUtilisateur(nullptr);
    // In the deployed round this proves that the flag was really cleared, so the true found after
    // the second read can only come from the stream.
    EXPECT_FALSE(AC::ListeDeployee);
    fichier.seekg(0);
    WinParametreUtilisateur::LireParametresUtilisateur(&fichier);
    EXPECT_EQ(static_cast<bool>(AC::ListeDeployee), deployee);
    // A new source, so that its rows are worked out from the reloaded flag and not kept from
    // before.
    AC::TSourceClasses sourceApres(AC::ColNom, AC::OptionsListeClasses);
    EXPECT_EQ(EcoleClasses::Noms(sourceApres), avant);
  }
}

TEST(ListeClasses, LevelHeadingsComeByLevelTheEmptyLabelFirstThenTheLargerNumber) {
  EcoleClasses e;
  // A level without a number counts as 0: after every numbered level.
  ASSERT_TRUE(WinNiveau::CreerNiveau("BTS"));
  // The creation leaves the new record current, so its number is read before another level is
  // created.
  const std::uint32_t bts = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("BTS1"));
  const std::uint32_t b1 = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(b1, bts, false));
  // 4C goes to the default level, which is headed "Sans niveau". The level 4ème is left without a
  // class, and its heading is missing from the expected rows.
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e.c4C, WinNiveau::Unite().NumeroParDefaut(), false));
  AC::TSourceClasses source(AC::ColEff, AC::OptionSansDefaut | AC::OptionNiveaux);
  // Whatever the sort column asked: by level.
  EXPECT_EQ(source.ColonneTri(), AC::ColNiv);
  EXPECT_EQ(EcoleClasses::Noms(source),
            (V{"#Sans niveau", "4C", "#6ème", "6A", "#5ème", "5B", "#3ème", "3D", "#BTS", "BTS1"}));
  // A level row can be neither selected nor edited.
  EXPECT_FALSE(source.Ligne(1)->Selectionnable);
}

TEST(ListeClasses, EachSortColumnOrdersTheClassesAndKeepsThePartsUnderTheirs) {
  EcoleClasses e;
  Deploiement d(true);
  // 4C answers MaxInt, the rate that cannot be measured. The expected order is that of the negated
  // rates: -MaxInt for 4C, -120 for 3D, -80 for 5B, -40 for 6A. The lambda reads the fixture by
  // reference, so it may be called only while the fixture lives.
  AC::Services.TauxOccupation = [&](std::uint8_t, std::uint32_t c) {
    return c == e.c5B ? 80 : c == e.c3D ? 120 : c == e.c6A ? 40 : AC::MaxInt;
  };
  // The two limits differ in kind, one per day and one per morning, yet the ColMh column orders by
  // both: 5B with 4 comes before 3D with 6, then the classes that have neither.
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasse(e.c3D, 6));
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresMatinClasse(e.c5B, 4));
  struct Cas {
    std::uint8_t colonne;
    V attendu;
  } cas[] = {
      {AC::ColNom, {"3D", "4C", "5B", "6A", "6A/G1", "6A/G2"}},
      // The headcount: from the smallest, the class without one last.
      {AC::ColEff, {"5B", "6A", "6A/G1", "6A/G2", "3D", "4C"}},
      // The rate that cannot be measured first, then the highest.
      {AC::ColTOP, {"4C", "3D", "5B", "6A", "6A/G1", "6A/G2"}},
      // The maximum hours: the classes with none last.
      {AC::ColMh, {"5B", "3D", "4C", "6A", "6A/G1", "6A/G2"}},
  };
  // One source serves every case, so each change of column must reorder rows that were already
  // built for another.
  AC::TSourceClasses source(AC::ColNom, AC::OptionsListeClasses);
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.colonne));
    source.DefinirColonneTri(c.colonne);
    EXPECT_EQ(EcoleClasses::Noms(source), c.attendu);
  }
  AC::Services.TauxOccupation = nullptr;
}

TEST(ListeClasses, TheColumnsOfAClassAPartAndALevelRow) {
  EcoleClasses e;
  ASSERT_TRUE(WinClasse::ModifierInfosClasse(e.c6A, "Section euro"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e.c6A, e.trimestres));
  // This limit gives 6A the text "4-8" in ColDJT. 5B, which has none, reads "8-8" and is marked
  // missing although its text is not empty.
  ASSERT_TRUE(WinClasse::ModifierMaxMatinsTravaillesClasse(e.c6A, 4));
  // Only the first half gets a headcount; the second keeps none and shows "-", marked missing.
  ASSERT_TRUE(WinPartieDeClasse::ModifierEffectifPartieDeClasse(e.g1, 14));
  // Stands in for the real statistics. Genre 2 is a class and gets 3 gaps; a part gets 1, shown as
  // "+1". The 7 half-days of 6A are shown as "3,5" while the sort value stays 7.
  AC::Services.Statistiques = [&](std::uint8_t genre, std::uint32_t n, AC::TStatistiquesClasse& s) {
    s = {};
    s.Trous = genre == 2 ? 3 : 1;
    s.DemiJournees = n == e.c6A ? 7 : 0;
    // One hour of gaps, in places.
    s.DureeTrousHeures = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
    return true;
  };
  // Read from the record, so the expected text follows whatever label the fixture gave the
  // calendar.
  const std::string calendrier = WinCalendrier::Unite().Vue().Si(e.trimestres)->Libelle.str();
  struct Cas {
    std::uint8_t colonne;
    std::uint32_t classe, partie;
    std::string texte;
    std::int32_t valeur;
    std::uint8_t alignement;
    bool lectureSeule, manquant;
  } cas[] = {
      {AC::ColNom, e.c6A, 0, "6A", 0, 0, false, false},
      {AC::ColEff, e.c6A, 0, "28", 28, 2, false, false},
      {AC::ColEff, e.c4C, 0, "-", AC::MaxInt, 2, false, true},
      {AC::ColNiv, e.c6A, 0, "6ème", 6, 0, false, false},
      {AC::ColCalendrier, e.c6A, 0, calendrier, 0, 0, false, false},
      {AC::ColCalendrier, e.c5B, 0, "", AC::MaxInt, 0, false, true},
      {AC::ColInfos, e.c6A, 0, "Section euro", 0, 0, false, false},
      {AC::ColInfos, e.c5B, 0, "", AC::MaxInt, 0, false, true},
      {AC::ColMEF, e.c6A, 0, "", AC::MaxInt, 0, false, true},
      {AC::ColProfPrincipal, e.c6A, 0, "", AC::MaxInt, 0, false, true},
      {AC::ColTrouGlobal, e.c6A, 0, "3", 3, 2, true, false},
      {AC::ColTrouCumul, e.c6A, 0, "1h 00", 3600, 2, true, false},
      {AC::ColDemiJour, e.c6A, 0, "3,5", 7, 2, true, false},
      {AC::ColTOP, e.c6A, 0, "XXX", -AC::MaxInt, 2, true, false},
      {AC::ColDJT, e.c6A, 0, "4-8", 40000, 1, false, false},
      {AC::ColDJT, e.c5B, 0, "8-8", 0, 1, false, true},
      {AC::ColTravDemi, e.c6A, 0, "", 1, 0, false, true},
      {AC::ColHS, e.c6A, 0, "", 0, 0, true, false},
      {AC::ColBidon, e.c6A, 0, "", 0, 0, true, false},
      // A part: its name indented, its statistics after a "+".
      {AC::ColNom, e.c6A, e.g1, "      G1", 0, 0, false, false},
      {AC::ColEff, e.c6A, e.g1, "14", 0, 2, false, false},
      {AC::ColEff, e.c6A, e.g2, "-", 0, 2, false, true},
      {AC::ColTrouGlobal, e.c6A, e.g1, "+1", 1, 2, true, false},
      {AC::ColDemiJour, e.c6A, e.g1, "", 0, 2, true, false},
      {AC::ColHS, e.c6A, e.g1, "", 0, 0, false, false},
      {AC::ColInfos, e.c6A, e.g1, "", 0, 0, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.colonne) + " " + c.texte);
    // A part number of 0 marks a class row. The options are 0 here, so 6ème has the sort value 6.
    // With OptionNiveaux, checked below, it becomes ~6 = -7, which is less than ~5 = -6 for 5ème:
    // the larger level number sorts first.
    const AC::TValeurColonne v = c.partie != 0 ? AC::ValeurColonnePartie(c.colonne, c.partie)
                                               : AC::ValeurColonneClasse(c.colonne, c.classe, 0);
    EXPECT_EQ(v.Texte, c.texte);
    EXPECT_EQ(v.Valeur, c.valeur);
    EXPECT_EQ(v.Alignement, c.alignement);
    // Read-only depends on the kind of row as well as on the column: ColHS is locked for a class
    // and open for a part, ColInfos the other way round.
    EXPECT_EQ(v.LectureSeule, c.lectureSeule);
    // Missing is not the same as empty: ColHS has an empty text and is not missing.
    EXPECT_EQ(v.Manquant, c.manquant);
  }
  // Ordered by level, the level's sort value is its number's complement.
  EXPECT_EQ(AC::ValeurColonneClasse(AC::ColNiv, e.c6A, AC::OptionNiveaux).Valeur, ~6);
  // A level row: one text in the level column, its needs told by count.
  AC::TLigneClasse niveau;
  niveau.GenreLigne = AC::LigneNiveau;
  // Holds the number of the level's record, not the 6 of 6ème; the label is looked up from it.
  niveau.Niveau = static_cast<std::int32_t>(WinClasse::Unite().Vue().Si(e.c6A)->Niveau);
  niveau.EffectifMEF = 56;
  // With no need the text still ends with the space after the bracket, and the comparison counts
  // it. One need takes the singular "classe", three the plural.
  for (const auto& [besoins, texte] : std::vector<std::pair<int, std::string>>{
           {0, "6ème (effectif des formations : 56) "},
           {1, "6ème (effectif des formations : 56) besoin de 1 classe"},
           {3, "6ème (effectif des formations : 56) besoin de 3 classes"}}) {
    niveau.Besoins = besoins;
    EXPECT_EQ(AC::ValeurColonneNiveau(AC::ColNiv, niveau).Texte, texte);
  }
  EXPECT_EQ(AC::ValeurColonneNiveau(AC::ColNom, niveau).Texte, "");
  // The service outlives the test while its lambda refers to the fixture, so it is taken out
  // before the fixture is destroyed.
  AC::Services.Statistiques = nullptr;
}

TEST(ListeClasses, ATypedTextJumpsToItsClassOrToTheLastRow) {
  EcoleClasses e;
  Deploiement d(true);
  AC::TSourceClasses source(AC::ColNom, AC::OptionsListeClasses);
  // Builds the rows that the ranks below count, starting from 1.
  source.Actualiser();
  // Rows: 3D 4C 5B 6A 6A/G1 6A/G2.
  struct Cas {
    const char* texte;
    std::uint32_t rang;
  } cas[] = {{"5", 3}, {"5b", 3}, {"4", 2}, {"", 1}, {"6A", 4}, {"Z", 6}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // The start of a name is enough and case does not matter: "5" and "5b" both reach 5B. An empty
    // text gives the first row, and "Z", after every name, gives the last one, here a part.
    EXPECT_EQ(source.RangDuTexte(c.texte), c.rang);
  }
}

TEST(ListeClasses, TheEntryGoesOnToTheNextRowOfItsKindWhoseCellIsMissing) {
  EcoleClasses e;
  Deploiement d(true);
  AC::TSourceClasses source(AC::ColNom, AC::OptionsListeClasses);
  source.Actualiser();
  // Rows: 3D(30) 4C(-) 5B(24) 6A(28) G1(-) G2(-).
  struct Cas {
    std::uint8_t colonne;
    std::uint32_t rang, suivant;
  } cas[] = {
      {AC::ColEff, 1, 2},  // 4C has no headcount
      {AC::ColEff, 2, 0},  // no class after it lacks one: it stays
      {AC::ColEff, 5, 6},  // a part goes on to the next part
      {AC::ColInfos, 1, 2},
      {AC::ColNom, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.colonne) + "/" + std::to_string(c.rang));
    // A result of 0 means that there is no next cell. From 4C in ColEff, 5B and 6A have a
    // headcount and the two parts are passed over as another kind of row, hence 0. ColNom gives 0
    // because no name is missing.
    EXPECT_EQ(source.RangSuivantManquant(c.colonne, c.rang), c.suivant);
  }
}

TEST(ListeClasses, OutsideTheCalendarOfTheDisplayedPeriodAClassIsListedButNotSelectable) {
  EcoleClasses e;
  Deploiement d(true);
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e.c6A, e.semestres));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e.c5B, e.trimestres));
  // A period of the first calendar only.
  const std::uint32_t avant = WinDomaine::PeriodeSelectionnee;
  ASSERT_TRUE(WinPeriode::CreerPeriode("Automne", TypeDomaineHebdomadaire::Intervalle(1, 12),
                                       e.trimestres));
  const std::uint32_t periode = WinPeriode::Unite().NumeroCourant();
  // The test rests on this: if the period also belonged to the semesters, 6A would have no reason
  // to be refused.
  ASSERT_FALSE(WinPeriode::PeriodeDansCalendrier(periode, e.semestres));
  WinDomaine::PeriodeSelectionnee = periode;
  AC::TSourceClasses source(AC::ColNom, AC::OptionsListeClasses);
  source.Actualiser();
  // The row is dereferenced without a check, so each of these lines also relies on the element
  // being listed.
  EXPECT_TRUE(source.LigneDeElement(e.c5B)->Selectionnable);
  EXPECT_FALSE(source.LigneDeElement(e.c6A)->Selectionnable);
  // The part has no calendar set here; it follows the one of its class.
  EXPECT_FALSE(source.LigneDeElement(e.c6A | (e.g1 << 16))->Selectionnable);
  // The full year: every class.
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The period is a global changed behind the source's back, so the rows are invalidated before
  // the refresh for it to be taken into account.
  source.Invalider();
  source.Actualiser();
  EXPECT_TRUE(source.LigneDeElement(e.c6A)->Selectionnable);
  WinDomaine::PeriodeSelectionnee = avant;
}

TEST(ListeClasses, ItemsAndResourcesOfTheClassesListKind) {
  std::uint32_t element = 0;
  // The arguments are the class, its genre, the resource and its genre. A class paired with itself
  // gives its bare number.
  EXPECT_TRUE(AC::ElementDeRessourceClasse(7, 2, 7, 2, element));
  EXPECT_EQ(element, 7u);
  EXPECT_TRUE(AC::ElementDeRessourceClasse(7, 2, 3, 3, element));
  EXPECT_EQ(element, 7u + (3u << 16));
  // Another class is not an item under class 7, and a genre of 0 is refused even when the numbers
  // agree.
  EXPECT_FALSE(AC::ElementDeRessourceClasse(7, 2, 8, 2, element));
  EXPECT_FALSE(AC::ElementDeRessourceClasse(7, 0, 7, 0, element));
  std::uint32_t classe = 0, genreClasse = 0, numero = 0, genre = 0;
  AC::RessourceDElementClasse(7u + (3u << 16), classe, genreClasse, numero, genre);
  EXPECT_EQ(std::vector<std::uint32_t>({classe, genreClasse, numero, genre}),
            std::vector<std::uint32_t>({7, 2, 3, 3}));
  // With nothing in the high 16 bits the resource is the class itself, so both pairs come out as 7
  // and genre 2.
  AC::RessourceDElementClasse(7u, classe, genreClasse, numero, genre);
  EXPECT_EQ(std::vector<std::uint32_t>({classe, genreClasse, numero, genre}),
            std::vector<std::uint32_t>({7, 2, 7, 2}));
}

TEST(ListeClasses, TheExtractionCommandsByMode) {
  EcoleClasses e;
  // Goes through the classes in this fixed order, 6A, 5B, 4C, 3D, so the expected vectors follow
  // it and not the order of the list.
  auto extraites = [&] {
    std::vector<std::uint32_t> v;
    for (std::uint32_t c : {e.c6A, e.c5B, e.c4C, e.c3D})
      if (WinClasse::Unite().Vue().Si(c)->EstExtraite) v.push_back(c);
    return v;
  };
  {
    // Empty braces pass an empty list, as Selection has no default constructor. The inner block
    // makes its destructor run before the next Selection fills the same list.
    Selection s{};
    AC::ExtraireClasses(2);  // nothing selected: unchanged
    EXPECT_EQ(extraites().size(), 4u);
    AC::ExtraireClasses(1);  // the selection only: none
    EXPECT_TRUE(extraites().empty());
  }
  // 6A is selected only through its first half, which is enough for the commands to act on the
  // whole class.
  Selection s{e.c5B, e.c6A | (e.g1 << 16)};
  // Starts from no class extracted, as mode 1 left it, and extracts the two that the selection
  // touches.
  AC::ExtraireClasses(3);
  EXPECT_EQ(extraites(), (std::vector<std::uint32_t>{e.c6A, e.c5B}));
  AC::ExtraireClasses(0);
  EXPECT_EQ(extraites().size(), 4u);
  // From all four extracted, mode 2 takes out the selected ones; this is why mode 0 runs just
  // before.
  AC::ExtraireClasses(2);
  EXPECT_EQ(extraites(), (std::vector<std::uint32_t>{e.c4C, e.c3D}));
  // The default class keeps its flag.
  EXPECT_FALSE(AC::DefinirExtractionClasseDe(WinClasse::Unite().NumeroParDefaut(), true));
}

// A print asks the classes list for its rows by the print's codes: every
// class but the default one, the extracted ones, the selection, with the
// parts under their class when the list is deployed, a part giving its
// class as second number.
TEST(ListeClasses, APrintGoesThroughTheClassesOfItsChoiceInTheListsOrder) {
  EcoleClasses e;
  namespace U = WinPrUtl;
  // The print reaches the classes list only through this service, so nothing below can work unless
  // it has been installed.
  ASSERT_TRUE(U::Services.InitialiserListeClasses);
  // Makes "all" and "the extracted ones" give different rows.
  ASSERT_TRUE(AC::DefinirExtractionClasseDe(e.c3D, false));
  Selection s({e.c5B});
  struct Cas {
    const char* nom;
    std::uint8_t choix;
    bool deployee;
    // Parallel lists: the genre at an index belongs to the resource at the same index, 2 for a
    // class and 3 for a part. A part is given by its own number, without its class in the high or
    // low bits.
    std::vector<std::uint32_t> ressources, genres;
  };
  const Cas cas[] = {
      {"all", U::ChoixTout, false, {e.c3D, e.c4C, e.c5B, e.c6A}, {2, 2, 2, 2}},
      {"all, deployed", U::ChoixTout, true, {e.c3D, e.c4C, e.c5B, e.c6A, e.g1, e.g2},
       {2, 2, 2, 2, 3, 3}},
      {"the extracted ones", U::ChoixExtraction, false, {e.c4C, e.c5B, e.c6A}, {2, 2, 2}},
      {"the selection", U::ChoixSelection, false, {e.c5B}, {2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Deploiement d(c.deployee);
    U::ChoixRessourcesImprimees = c.choix;
    std::vector<std::uint32_t> r, v;
    EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreClasse, U::FiltreAucun));
    EXPECT_EQ(r, c.ressources);
    EXPECT_EQ(v, c.genres);
  }
  // The loop's own flag was reset at the end of each round, so it is set again here. The printed
  // choice is still the selection of the last case, yet six rows are expected: the four classes,
  // 3D included, and two parts.
  Deploiement d(true);
  const std::vector<U::TLigneListeImprimee> lignes = U::LignesDeListe(U::GenreClasse, 292);
  ASSERT_EQ(lignes.size(), 6u);
  // Index 4, counted from 0 after 3D, 4C, 5B and 6A, is the first half of 6A; its value is the
  // number of its class.
  EXPECT_EQ(lignes[4].Valeur, e.c6A);
  U::ChoixRessourcesImprimees = U::ChoixSelection;
}

}  // namespace
}  // namespace zem::tests
