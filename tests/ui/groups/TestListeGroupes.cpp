// The rows of the group lists: which groups and components each option
// lists, their order, a new group shown first, and the counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/EcoleDeTest.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinNiveau.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"

namespace zem::tests {
namespace {
namespace lignes_groupes {

namespace LG = ListeGroupes;

// Builds the context that TListe::Construire takes. The defaults stand for no given rows,
// components not chosen by the user and establishment 0, so a case names only what it varies. The
// identifiers matter only with DeLaSelection or DeLExtraction: without either option they are
// ignored.
LG::TContexte Contexte(std::vector<std::uint32_t> identifiants, bool composantes = false,
                       std::uint32_t etablissement = 0) {
  LG::TContexte c;
  c.Identifiants = std::move(identifiants);
  c.PreferenceComposantes = composantes;
  c.Etablissement = etablissement;
  return c;
}

// Fixture of the list tests. Rows are turned into texts so that one comparison of vectors checks
// which rows are there, their order and their nesting beneath a group.
class LignesGroupes : public SurEcoleDeTest {
 protected:
  // The rows as texts: a group by its name, a component by "  " and its
  // class's or part's name.
  static std::vector<std::string> Textes(const LG::TListe& l) {
    std::vector<std::string> t;
    for (const LG::TLigne& r : l.Lignes()) {
      // A row's Genre is 0 for a group, 1 for a class and otherwise a part. These are not the
      // kinds that links and identifiers use, where 1 is a group, 2 a class and 3 a part.
      if (r.Genre == 0)
        t.push_back(std::string(WinGroupe::Unite().Valeur(r.Groupe, &TGroupe::Nom)));
      else if (r.Genre == 1)
        t.push_back("  " + std::string(WinClasse::Unite().Valeur(r.Classe, &TClasse::Nom)));
      else
        t.push_back("  " + std::string(WinPartieDeClasse::Unite().Valeur(r.Partie, &TPartieDeClasse::Nom)));
    }
    return t;
  }
  // Number of the link between a group and one of its components, genre being 2 for a class and 3
  // for a part. The relation must be made current first, since the number is read from the current
  // record. A link not found fails the test but still returns the current number.
  static std::uint32_t Lien(std::uint32_t groupe, std::uint32_t composante, std::uint8_t genre) {
    EXPECT_TRUE(
        WinRelationGroupeComposante::AllerALaRelationGroupeComposante(groupe, composante, genre));
    return WinRelationGroupeComposante::Unite().NumeroCourant();
  }
};

TEST_F(LignesGroupes, EachOptionListsItsRows) {
  ASSERT_TRUE(WinGroupe::CreerGroupe("Atelier"));  // no component
  // Makes Euro the one extracted group, which the first case relies on: with no option at all, the
  // list falls back to the extracted groups.
  WinAffGroupe::ExtraireGroupes(1, {e_.euro});
  const std::uint32_t lienAnglais = Lien(e_.euro, e_.anglais, 3);
  using V = std::vector<std::string>;
  struct Cas {
    const char* nom;
    std::uint16_t options;
    LG::TContexte contexte;
    V lignes;
  };
  // Taken from a class, since a group is tied to an establishment through its components. That is
  // why Atelier, which has none, drops out of the establishment's list, and why etab + 1 matches
  // no group.
  const std::uint32_t etab = WinClasse::Unite().Valeur(e_.c6A, &TClasse::Etablissement);
  // In the selection case Soutien is given before Euro's component, yet Euro comes first: the rows
  // follow the sort column, not the order of the identifiers. Euro itself was not selected. It
  // appears because its component Anglais needs its group above it when the keys are kept.
  const Cas cas[] = {
      {"none: the extracted groups", 0, {}, V{"Euro"}},
      {"all but the default group", LG::SaufDefaut, {}, V{"Atelier", "Euro", "Soutien"}},
      {"with their components",
       LG::SaufDefaut | LG::Composantes,
       {},
       V{"Atelier", "Euro", "  5B", "  Anglais", "Soutien", "  G1"}},
      {"components by the user's choice, not chosen",
       LG::SaufDefaut | LG::ComposantesSelonPreference,
       {},
       V{"Atelier", "Euro", "Soutien"}},
      {"components by the user's choice, chosen",
       LG::SaufDefaut | LG::ComposantesSelonPreference,
       Contexte({}, true),
       V{"Atelier", "Euro", "  5B", "  Anglais", "Soutien", "  G1"}},
      {"a selection of a group and a component, its keys kept",
       LG::DeLaSelection | LG::SaufDefaut | LG::ClesAJour,
       Contexte({e_.soutien, (lienAnglais << 16) | e_.euro}),
       V{"Euro", "  Anglais", "Soutien"}},
      {"an extraction list", LG::DeLExtraction, Contexte({e_.soutien}), V{"Soutien"}},
      {"groups of the establishment: one without component left out",
       LG::SaufDefaut | LG::DeLEtablissement,
       Contexte({}, false, etab),
       V{"Euro", "Soutien"}},
      {"groups of another establishment", LG::SaufDefaut | LG::DeLEtablissement,
       Contexte({}, false, etab + 1), V{}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LG::TListe l;
    l.Construire(LG::ColonneNom, c.options, c.contexte);
    EXPECT_EQ(Textes(l), c.lignes);
    // Only group rows count. For Atelier, Euro, 5B, Anglais, Soutien, G1 the list has six rows and
    // the count is 3.
    EXPECT_EQ(l.GroupesAffiches(),
              static_cast<std::uint32_t>(std::count_if(c.lignes.begin(), c.lignes.end(),
                                                       [](const std::string& s) {
                                                         // With a start position of 0, rfind can match only
                                                         // at the beginning, so this is true for a text
                                                         // without the component's indent.
                                                         return s.rfind("  ", 0) != 0;
                                                       })));
  }
  // Independent of any list: the last case above showed no row, yet the count is still Atelier,
  // Euro and Soutien, the default group left out.
  EXPECT_EQ(LG::TListe::NombreDeGroupes(), 3u);
}

// When several sources of rows are asked together, one is retained: the selection before the
// extraction list, that list before SaufDefaut, and SaufDefaut before Extraits. With none asked,
// Extraits is added. ClesAJour is added unless the rows come from a given list.
TEST_F(LignesGroupes, TheOptionsThatExcludeEachOther) {
  struct Cas {
    std::uint16_t donnees, retenues;
  };
  const Cas cas[] = {
      {0, LG::Extraits | LG::ClesAJour},
      {LG::SaufDefaut | LG::Extraits, LG::SaufDefaut | LG::ClesAJour},
      // A list of given rows whose keys the caller does not ask to keep
      // is filtered and loses them.
      {LG::DeLExtraction | LG::SaufDefaut | LG::Extraits, LG::DeLExtraction},
      {LG::DeLaSelection | LG::DeLExtraction | LG::SaufDefaut, LG::DeLaSelection},
      {LG::DeLExtraction | LG::SaufDefaut | LG::ClesAJour, LG::DeLExtraction | LG::ClesAJour},
      {LG::SaufDefaut | LG::Grise | LG::InactifsHorsPeriode,
       LG::SaufDefaut | LG::Grise | LG::ClesAJour},  // the whole year: every row active
  };
  for (const Cas& c : cas) {
    LG::TListe l;
    // An empty context is enough here, as the options retained are compared and not the rows.
    l.Construire(LG::ColonneNom, c.donnees, {});
    EXPECT_EQ(l.Options(), c.retenues) << c.donnees;
  }
}

// A list built from the selection or the extraction without the keys kept
// holds the listed rows alone: neither the group that only a selected
// component brought nor the components shown beneath a listed group.
TEST_F(LignesGroupes, ARowListNotKeptSortedHoldsTheListedRowsAlone) {
  // A component's identifier holds its link's number in the upper 16 bits and its group's number
  // in the lower 16. Link 3 of group 2 would give 3 * 65536 + 2 = 196610. A group's own identifier
  // is its plain number, the upper half being 0.
  const std::uint32_t cinqB = (Lien(e_.euro, e_.c5B, 2) << 16) | e_.euro;
  const std::uint32_t anglais = (Lien(e_.euro, e_.anglais, 3) << 16) | e_.euro;
  const std::uint32_t g1 = (Lien(e_.soutien, e_.g1, 3) << 16) | e_.soutien;
  using V = std::vector<std::string>;
  using I = std::vector<std::uint32_t>;
  // These must be constant expressions: an expression such as S | C has type int, and brace
  // initialisation of the 16-bit options field accepts it only when its value is known at compile
  // time.
  constexpr std::uint16_t S = LG::DeLaSelection, X = LG::DeLExtraction, C = LG::Composantes,
                          K = LG::ClesAJour;
  struct Cas {
    const char* nom;
    std::uint16_t options;
    I source;
    V lignes;
  };
  // In the case of four identifiers, 5B is listed and stays under Euro, while Anglais, the other
  // component of Euro, is left out because it was not given. With the keys kept, selecting Anglais
  // alone brings Euro, and with C also 5B.
  const Cas cas[] = {
      {"a selected group, its components beneath", S | C, I{e_.euro}, V{"Euro"}},
      {"the same, keys kept", S | C | K, I{e_.euro}, V{"Euro", "  5B", "  Anglais"}},
      {"a selected component alone", S | C, I{anglais}, V{"  Anglais"}},
      {"the same, keys kept", S | C | K, I{anglais}, V{"Euro", "  5B", "  Anglais"}},
      {"a selected component, no components asked", S, I{anglais}, V{"  Anglais"}},
      {"the same, keys kept", S | K, I{anglais}, V{"Euro", "  Anglais"}},
      {"groups and one of their components", S | C, I{g1, e_.euro, cinqB, e_.soutien},
       V{"Euro", "  5B", "Soutien", "  G1"}},
      {"an extracted group and its component", X | C, I{e_.soutien, g1}, V{"Soutien", "  G1"}},
      {"an extracted group, components by the user's choice", X | LG::ComposantesSelonPreference,
       I{e_.euro}, V{"Euro"}},
      {"an extracted component", X, I{cinqB}, V{"  5B"}},
      {"the same, keys kept", X | K, I{cinqB}, V{"Euro", "  5B"}},
      {"no list given: every group and component", LG::SaufDefaut | C, I{anglais},
       V{"Euro", "  5B", "  Anglais", "Soutien", "  G1"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LG::TListe l;
    // The user's choice of components is on for every case, so ComposantesSelonPreference does ask
    // for them. The extracted Euro still stands alone, because the filter removes components that
    // were not given.
    l.Construire(LG::ColonneNom, c.options, Contexte(c.source, true));
    EXPECT_EQ(Textes(l), c.lignes);
    // Filtering needs both a given list and no request to keep the keys. S | C is filtered and
    // ends without ClesAJour. SaufDefaut | C is not filtered, so ClesAJour is expected although
    // the case never asked for it.
    const bool filtree = !(c.options & K) && (c.options & (S | X));
    EXPECT_EQ((l.Options() & K) != 0, !filtree);
  }
  // Without keys kept, a new sort column changes no order; a list of no
  // given rows filtered keeps none.
  LG::TListe l;
  // Soutien gets 12 pupils while Euro has none, so a real sort by head count would put Soutien
  // first. Euro staying first below shows that the order was left alone, although the new column
  // is recorded.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(12));
  l.Construire(LG::ColonneNom, S, Contexte({e_.soutien, e_.euro}));
  l.Trier(LG::ColonneEffectif);
  EXPECT_EQ(Textes(l), (V{"Euro", "Soutien"}));
  EXPECT_EQ(l.ColonneTri(), LG::ColonneEffectif);
  LG::TListe tous;
  tous.Construire(LG::ColonneNom, LG::SaufDefaut | C, {});
  // Filtering keeps the rows found among the given identifiers. This list was given none, so
  // nothing remains.
  tous.Filtrer();
  EXPECT_TRUE(tous.Lignes().empty());
}

TEST_F(LignesGroupes, HeadCountsSortAndANewGroupShowsFirst) {
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(12));
  LG::TListe l;
  // Components take no part in the sort: each stays beneath its group wherever that group goes,
  // here G1 under Soutien and both of Euro's after it.
  l.Construire(LG::ColonneEffectif, LG::SaufDefaut | LG::Composantes, {});
  // A head count of 0 sorts last.
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"Soutien", "  G1", "Euro", "  5B", "  Anglais"}));
  l.Trier(LG::ColonneNom);
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"Euro", "  5B", "  Anglais", "Soutien", "  G1"}));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Zoologie"));
  // The number has to be read while the created group is still the current record. The new row
  // goes to the top whatever the sort column, until OublierNouvellesLignes puts it back in its
  // place, last by name.
  l.AjouterGroupeNouveau(WinGroupe::Unite().NumeroCourant());
  EXPECT_EQ(Textes(l).front(), "Zoologie");
  l.OublierNouvellesLignes();
  EXPECT_EQ(Textes(l).back(), "Zoologie");
  // Ranks start at 1: Euro, 5B and Anglais take 1 to 3, and Soutien is 4.
  EXPECT_EQ(l.RangDe(e_.soutien), 4u);
}

// A school whose groups differ in every column: Soutien (part G1) of
// level 6e with 12 pupils and a contract of its own; Euro (class 5B, part
// Anglais) of level 5e with a GEP group and the default contract; Atelier
// of a level whose label starts with no number, without component or
// contract; the default group of no level.
class ColonnesGroupes : public LignesGroupes {
 protected:
  // The base SetUp comes first because it provides the school in e_. Each number is read right
  // after its record is created, before another creation in the same table changes the current
  // one.
  void SetUp() override {
    LignesGroupes::SetUp();
    ASSERT_TRUE(WinGroupe::CreerGroupe("Atelier"));
    atelier_ = WinGroupe::Unite().NumeroCourant();
    EXPECT_TRUE(WinNiveau::CreerNiveau("6e"));
    const std::uint32_t sixieme = WinNiveau::Unite().NumeroCourant();
    EXPECT_TRUE(WinNiveau::CreerNiveau("5e"));
    const std::uint32_t cinquieme = WinNiveau::Unite().NumeroCourant();
    EXPECT_TRUE(WinNiveau::CreerNiveau("Post-bac"));
    const std::uint32_t postBac = WinNiveau::Unite().NumeroCourant();
    EXPECT_TRUE(WinContrat::CreerContrat("2"));
    const std::uint32_t contrat = WinContrat::Unite().NumeroCourant();
    EXPECT_TRUE(WinGroupeGEP::CreerGroupeGEP(
        WinClasse::Unite().Valeur(e_.c6A, &TClasse::Etablissement), "EURO-5"));
    const std::uint32_t gep = WinGroupeGEP::Unite().NumeroCourant();
    EXPECT_TRUE(WinGroupe::ModifierEffectifGroupe(e_.soutien, 12));
    EXPECT_TRUE(WinGroupe::ModifierNiveauGroupe(e_.soutien, sixieme));
    EXPECT_TRUE(WinGroupe::ModifierContratGroupe(e_.soutien, contrat));
    EXPECT_TRUE(WinGroupe::ModifierNiveauGroupe(e_.euro, cinquieme));
    EXPECT_TRUE(WinGroupe::ModifierNiveauGroupe(atelier_, postBac));
    // A group of no level.
    EXPECT_TRUE(WinGroupe::ModifierNiveauGroupe(WinGroupe::NumeroGroupeParDefaut(), 0));
    EXPECT_TRUE(WinGroupe::ModifierGroupeGEPGroupe(e_.euro, gep));
    for (const std::uint32_t g : {e_.soutien, e_.euro, atelier_})
      EXPECT_TRUE(WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true));
  }
  // Number of the group made in SetUp, kept because e_ has no member for it.
  std::uint32_t atelier_ = 0;
};

TEST_F(ColonnesGroupes, EachColumnGivesItsTextKeyAlignmentShadeAndMissingMark) {
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  // Precondition of the "no level" case: it shows an empty level only if the default group really
  // has level 0.
  ASSERT_EQ(WinGroupe::Unite().Valeur(defaut, &TGroupe::Niveau), 0u);
  struct Cas {
    const char* nom;
    LG::TValeurColonne valeur;
    LG::TValeurColonne attendue;
  };
  // Builds an expected cell from its text, sort key, alignment, read-only shade and missing mark,
  // in that order.
  const auto v = [](std::string t, std::int32_t cle, std::uint8_t alignement, bool grise,
                    bool manquant) {
    LG::TValeurColonne r;
    r.Texte = std::move(t);
    r.Valeur = cle;
    r.Alignement = alignement;
    r.LectureSeule = grise;
    r.Manquant = manquant;
    return r;
  };
  const std::string incorrect = LG::TexteContratIncorrect();
  // Keys sort in ascending order. Level 6e gives -7 and Post-bac -1, so 6e comes first, and 0 for
  // no level follows both. MaxInt sends a missing head count, GEP group or contract to the end.
  // Empty cells of components, or of a group that no longer exists, are read-only but not marked
  // missing, as there is nothing to enter there.
  const Cas cas[] = {
      {"a group's name", LG::ValeurColonneGroupe(LG::ColNom, e_.soutien), v("Soutien", 0, 0, false, false)},
      {"a head count", LG::ValeurColonneGroupe(LG::ColEff, e_.soutien), v("12", 12, 2, false, false)},
      {"the head count typed", LG::ValeurColonneGroupe(LG::ColEffSaisi, e_.soutien), v("12", 12, 2, false, false)},
      {"no head count: last", LG::ValeurColonneGroupe(LG::ColEff, e_.euro), v("-", LG::MaxInt, 2, false, true)},
      {"a level: the higher first", LG::ValeurColonneGroupe(LG::ColNiv, e_.soutien), v("6e", -7, 0, false, false)},
      {"a level without number after", LG::ValeurColonneGroupe(LG::ColNiv, atelier_), v("Post-bac", -1, 0, false, false)},
      {"no level", LG::ValeurColonneGroupe(LG::ColNiv, defaut), v("", 0, 0, false, true)},
      {"a GEP group", LG::ValeurColonneGroupe(LG::ColNomGroupeGEP, e_.euro), v("EURO-5", 0, 0, false, false)},
      {"no GEP group", LG::ValeurColonneGroupe(LG::ColNomGroupeGEP, e_.soutien), v("", LG::MaxInt, 0, false, true)},
      {"a contract", LG::ValeurColonneGroupe(LG::ColContrat, e_.soutien), v("2", 0, 0, true, false)},
      {"components without contract", LG::ValeurColonneGroupe(LG::ColContrat, e_.euro), v(incorrect, 0, 0, true, false)},
      {"no component, no contract", LG::ValeurColonneGroupe(LG::ColContrat, atelier_), v("", LG::MaxInt, 0, true, true)},
      {"a class component's name", LG::ValeurColonneClasse(LG::ColNom, e_.c5B), v("      5B", 0, 0, false, false)},
      {"a class component's typed head count", LG::ValeurColonneClasse(LG::ColEffSaisi, e_.c5B), v("", 0, 2, true, false)},
      {"a class component's contract", LG::ValeurColonneClasse(LG::ColContrat, e_.c5B), v("", 0, 0, true, false)},
      {"a part component's level", LG::ValeurColonnePartie(LG::ColNiv, e_.anglais), v("", 0, 0, true, false)},
      {"a group that is no more", LG::ValeurColonneGroupe(LG::ColNom, 999), v("", 0, 0, true, false)},
  };
  // The values were computed when the table was built. Comparing field by field makes a failure
  // show which part of the cell differs.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.valeur.Texte, c.attendue.Texte);
    EXPECT_EQ(c.valeur.Valeur, c.attendue.Valeur);
    EXPECT_EQ(c.valeur.Alignement, c.attendue.Alignement);
    EXPECT_EQ(c.valeur.LectureSeule, c.attendue.LectureSeule);
    EXPECT_EQ(c.valeur.Manquant, c.attendue.Manquant);
  }
  // A part component's name is indented by six blanks, as a class's.
  EXPECT_EQ(LG::ValeurColonnePartie(LG::ColNom, e_.anglais).Texte.rfind("      ", 0), 0u);
}

TEST_F(ColonnesGroupes, EveryColumnSortsTheGroupsTheirComponentsFollowing) {
  using V = std::vector<std::string>;
  struct Cas {
    std::uint8_t colonne;
    V lignes;
  };
  // Groups with equal keys fall back to name order. Atelier and Euro both lack a head count, so
  // Atelier comes first. By GEP group only Euro has a value, and Atelier precedes Soutien.
  const Cas cas[] = {
      {LG::ColNom, V{"Atelier", "Euro", "  5B", "  Anglais", "Soutien", "  G1"}},
      {LG::ColEff, V{"Soutien", "  G1", "Atelier", "Euro", "  5B", "  Anglais"}},
      {LG::ColNiv, V{"Soutien", "  G1", "Euro", "  5B", "  Anglais", "Atelier"}},
      {LG::ColNomGroupeGEP, V{"Euro", "  5B", "  Anglais", "Atelier", "Soutien", "  G1"}},
      {LG::ColContrat, V{"Soutien", "  G1", "Euro", "  5B", "  Anglais", "Atelier"}},
  };
  // One list is sorted again for each column, so every case starts from the previous order. The
  // expected rows must not depend on it: the GEP case starts with Soutien above Atelier and still
  // ends with Atelier first.
  LG::TListe l;
  l.Construire(LG::ColNom, LG::SaufDefaut | LG::Composantes, {});
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.colonne));
    l.Trier(c.colonne);
    EXPECT_EQ(Textes(l), c.lignes);
  }
}

TEST_F(ColonnesGroupes, TypingFindsAGroupAndTheEntryGoesToTheNextMissingValue) {
  LG::TListe l;
  l.Construire(LG::ColNom, LG::SaufDefaut | LG::Composantes, {});
  // Atelier, Euro, 5B, Anglais, Soutien, G1.
  EXPECT_EQ(l.RangDuTexte("euro"), 2u);
  // No name is as late as this one, so the result is the last row, 6, and not a rank past the end.
  EXPECT_EQ(l.RangDuTexte("Zèbre"), 6u);
  // From Atelier, the next group without head count is Euro; from Euro,
  // none (Soutien has one): past the last row.
  EXPECT_EQ(l.RangSuivantManquant(LG::ColEff, 1), 2u);
  // 5B and Anglais are passed over, since a component has no head count to enter. With six rows, 7
  // means that nothing is left to fill in.
  EXPECT_EQ(l.RangSuivantManquant(LG::ColEff, 2), 7u);
  // The rows of a group deleted go, its components with it.
  ASSERT_TRUE(WinGroupe::SupprimerGroupe(e_.soutien, false));
  // The list was built before the deletion, so Epurer has to drop the stale rows before they are
  // read again.
  l.Epurer();
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"Atelier", "Euro", "  5B", "  Anglais"}));
}

// Goes both ways: a group and a resource are turned into an identifier, which is then decoded and
// must give the same four values back.
TEST_F(LignesGroupes, AnIdentifierStandsForAGroupOrOneOfItsComponents) {
  const std::uint32_t lienClasse = Lien(e_.euro, e_.c5B, 2);
  struct Cas {
    std::uint32_t groupe, genre, composante, genreComposante;
    bool existe;
    std::uint32_t identifiant;
  };
  const Cas cas[] = {
      {e_.euro, 1, e_.euro, 1, true, e_.euro},
      {e_.euro, 1, e_.c5B, 2, true, (lienClasse << 16) | e_.euro},
      {e_.euro, 1, e_.g1, 3, false, 0},   // not a component of Euro
      {e_.euro, 2, e_.c5B, 2, false, 0},  // not a group
  };
  for (const Cas& c : cas) {
    // Starts at a value other than 0, so the cases that fail also prove that the identifier is
    // reset to 0.
    std::uint32_t identifiant = 99;
    EXPECT_EQ(WinAffGroupe::IdentifiantDeRessource(c.groupe, c.genre, c.composante,
                                                   c.genreComposante, identifiant),
              c.existe);
    EXPECT_EQ(identifiant, c.identifiant);
    // A refused pair has no identifier to decode.
    if (!c.existe) continue;
    std::uint32_t g = 0, ge = 0, n = 0, gn = 0;
    EXPECT_TRUE(WinAffGroupe::RessourceDeLIdentifiant(identifiant, g, ge, n, gn));
    EXPECT_EQ(std::vector<std::uint32_t>({g, ge, n, gn}),
              std::vector<std::uint32_t>({c.groupe, c.genre, c.composante, c.genreComposante}));
  }
  // A link of another group, a link that is no more.
  std::uint32_t g = 0, ge = 0, n = 0, gn = 0;
  // The link exists but belongs to Euro, so joining it to Soutien's number is refused: both halves
  // of the identifier must agree.
  EXPECT_FALSE(WinAffGroupe::RessourceDeLIdentifiant((lienClasse << 16) | e_.soutien, g, ge, n, gn));
  EXPECT_FALSE(WinAffGroupe::RessourceDeLIdentifiant((4000u << 16) | e_.euro, g, ge, n, gn));
  // After both refusals the four outputs are still 0, so a caller that starts them at 0 finds no
  // partial result.
  EXPECT_EQ(g + ge + n + gn, 0u);
}

}  // namespace lignes_groupes
}  // namespace
}  // namespace zem::tests
