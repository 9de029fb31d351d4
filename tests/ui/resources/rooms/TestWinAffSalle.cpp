// The rows of the rooms list: the tree of rooms and groups (nature, level,
// indentation), the order by each column with the rooms inside a group kept
// under it in the order of the names, the rooms without site or capacity
// last, the default room never listed, the extracted rooms only when asked,
// the rows of deleted rooms dropped at the next refresh, and the
// conversions of the list kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grids/EcoleSalles.h"
#include "model/relations/WinTauxOccupation.h"
#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSalle;

std::vector<std::string> Noms(const AS::TSourceSalles& s) {
  std::vector<std::string> v;
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Cellules[1].Texte);
  return v;
}

TEST(LignesSalles, GroupsAreFollowedByTheirRoomsIndentedByLevel) {
  EcoleSalles e;
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionSansDefaut);
  s.Actualiser();
  EXPECT_EQ(Noms(s), (std::vector<std::string>{"A20", "B12", "S101", "S102", "Sciences",
                                               "   Amphi", "   Labos", "      Labo A",
                                               "      Labo B", "      Labo C"}));
  struct Cas {
    std::uint32_t salle;
    std::uint8_t nature;
    std::int32_t niveau;
    std::uint32_t parent;
  };
  const Cas cas[] = {
      {e.a20, AS::NatureSimple, 0, e.a20},
      {e.sciences, AS::NatureGroupe, 0, e.sciences},
      {e.amphi, AS::NatureDansGroupe, 1, e.sciences},
      {e.labos, AS::NatureGroupe | AS::NatureDansGroupe, 1, e.sciences},
      {e.laboA, AS::NatureDansGroupe, 2, e.labos},
  };
  for (const Cas& c : cas) {
    const AS::TLigneSalle* l = s.LigneDe(c.salle);
    ASSERT_NE(l, nullptr) << c.salle;
    EXPECT_EQ(l->Nature, c.nature) << l->Cellules[1].Texte;
    EXPECT_EQ(l->Niveau, c.niveau) << l->Cellules[1].Texte;
    EXPECT_EQ(l->Parent, c.parent) << l->Cellules[1].Texte;
  }
  // The default room (no name) is never a row.
  EXPECT_EQ(s.LigneDe(WinSalle::Unite().NumeroParDefaut()), nullptr);
}

// The cells of a row: texts, values, greyed cells.
TEST(LignesSalles, EachColumnGivesItsTextValueAndShade) {
  EcoleSalles e;
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionSansDefaut);
  s.Actualiser();
  struct Cas {
    std::uint32_t salle;
    std::uint8_t colonne;
    const char* texte;
    std::int32_t valeur;
    bool gris;
  };
  const Cas cas[] = {
      {e.b12, AS::ColonneCapacite, "-", AS::ValeurAbsente, false},
      {e.a20, AS::ColonneCapacite, "30", 30, false},
      {e.laboA, AS::ColonneCapacite, "24", 0, false},  // inside a group: no value
      {e.a20, AS::ColonneSite, "Site principal", 0, false},  // the default site
      {e.laboA, AS::ColonneSite, "", 0, true},
      {e.sciences, AS::ColonneNombre, "4", 4, false},
      {e.laboA, AS::ColonneNombre, "1", 1, true},  // a single room in a group
      {e.a20, AS::ColonneNombre, "1", 1, false},
      {e.a20, AS::ColonneOccupation, nullptr, 0, true},
  };
  for (const Cas& c : cas) {
    const AS::TCelluleSalle& cell = s.LigneDe(c.salle)->Cellules[c.colonne];
    if (c.texte) {
      EXPECT_EQ(cell.Texte, c.texte) << c.salle << " col " << int(c.colonne);
    }
    EXPECT_EQ(cell.Valeur, c.valeur) << c.salle << " col " << int(c.colonne);
    EXPECT_EQ(cell.Gris, c.gris) << c.salle << " col " << int(c.colonne);
  }
  EXPECT_TRUE(s.LigneDe(e.b12)->Cellules[AS::ColonneCapacite].Vide);
  EXPECT_FALSE(s.LigneDe(e.b12)->Cellules[AS::ColonneSite].Vide);
  EXPECT_FALSE(s.LigneDe(e.a20)->Cellules[AS::ColonneCapacite].Vide);
}

TEST(LignesSalles, SortingByCapacityPutsRoomsWithoutOneLastAndKeepsGroupsTogether) {
  EcoleSalles e;
  AS::TSourceSalles s(AS::ColonneCapacite, AS::OptionSansDefaut);
  s.Actualiser();
  // S101 and S102 have no capacity either: last with B12, by name.
  EXPECT_EQ(Noms(s), (std::vector<std::string>{"Sciences", "   Amphi", "   Labos",
                                               "      Labo A", "      Labo B", "      Labo C",
                                               "A20", "B12", "S101", "S102"}));
  EXPECT_EQ(s.LigneDe(e.a20)->Cle.substr(0, 9), "0000001E-");
  EXPECT_EQ(s.LigneDe(e.laboA)->Cle.rfind(s.LigneDe(e.labos)->Cle, 0), 0u);
  // Another column: keyed again.
  s.DefinirColonneTri(AS::ColonneNombre);
  s.Actualiser();
  EXPECT_EQ(Noms(s).front(), "A20");
  EXPECT_EQ(Noms(s)[4], "Sciences");
}

TEST(LignesSalles, TheExtractedRoomsOnlyWhenAsked) {
  EcoleSalles e;
  ASSERT_TRUE(WinSalle::AllerALaSalle(e.a20));
  WinSalle::Unite().Tampon()->EstExtraite = false;
  ASSERT_TRUE(Xi::Modifier(WinSalle::Unite().Handle()));
  AS::TSourceSalles extraites(AS::ColonneNom, AS::OptionExtraites);
  extraites.Actualiser();
  EXPECT_EQ(extraites.LigneDe(e.a20), nullptr);
  AS::TSourceSalles toutes(AS::ColonneNom, AS::OptionSansDefaut);
  toutes.Actualiser();
  EXPECT_NE(toutes.LigneDe(e.a20), nullptr);
}

TEST(LignesSalles, ADeletedRoomsRowGoesAtTheNextRefresh) {
  EcoleSalles e;
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionSansDefaut);
  s.Actualiser();
  const std::uint32_t avant = s.Nombre();
  EXPECT_FALSE(s.Actualiser());  // nothing moved
  ASSERT_TRUE(WinSalle::SupprimerSalle(e.b12, true));
  EXPECT_TRUE(s.Actualiser());
  EXPECT_EQ(s.Nombre(), avant - 1);
  EXPECT_EQ(s.LigneDe(e.b12), nullptr);
  EXPECT_EQ(s.Numero(1), e.a20);
}

TEST(LignesSalles, AnItemsResourceIsItsOutermostGroup) {
  EcoleSalles e;
  std::uint32_t numero = 0, genre = 0;
  struct Cas {
    std::uint32_t element, ressource;
  };
  for (const Cas c : {Cas{e.laboA, e.sciences}, Cas{e.labos, e.sciences}, Cas{e.a20, e.a20}}) {
    EXPECT_TRUE(AS::RessourceDElementSalle(c.element, numero, genre));
    EXPECT_EQ(numero, c.ressource);
    EXPECT_EQ(genre, 4u);
  }
  std::uint32_t element = 0;
  EXPECT_TRUE(AS::ElementDeRessourceSalle(e.a20, 4, element));
  EXPECT_EQ(element, e.a20);
  EXPECT_FALSE(AS::ElementDeRessourceSalle(e.a20, 0, element));
  EXPECT_EQ(element, 0u);
}

// Letters typed in the list go to the row whose sorted text comes first at
// or after them, whatever their case (a room of a group through the group at
// the top); past the last, the last row.
TEST(LignesSalles, TypedLettersReachTheFirstRowAtOrAfterThem) {
  EcoleSalles e;
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionSansDefaut);
  s.Actualiser();
  struct Cas {
    const char* texte;
    std::uint32_t salle;  // 0: the last row
  };
  for (const Cas c : {Cas{"a", e.a20}, Cas{"b", e.b12}, Cas{"s1", e.s101}, Cas{"S102", e.s102},
                      Cas{"sa", e.sciences}, Cas{"LABO", e.sciences}, Cas{"am", e.sciences}, Cas{"z", 0}}) {
    const std::uint32_t rang = AS::RangDuTexteSalles(s, c.texte);
    EXPECT_EQ(rang, c.salle ? s.RangDe(c.salle) : s.Nombre()) << c.texte;
  }
  AS::TSourceSalles vide(AS::ColonneNom, AS::OptionExtraites);
  vide.Actualiser();
  EXPECT_EQ(AS::RangDuTexteSalles(vide, "a"), 0u);
}

// An entry goes on down its column to the next room still without a value:
// the rooms without capacity; one past the last when none is left; never
// for the information, nor for a site every room has.
TEST(LignesSalles, AnEntryGoesOnToTheNextRoomStillWithoutAValue) {
  EcoleSalles e;
  ASSERT_TRUE(WinSalle::AllerALaSalle(e.s101));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalleCourante(25));
  ASSERT_TRUE(WinSalle::AllerALaSalle(e.s102));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalleCourante(0));
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionSansDefaut);
  s.Actualiser();
  const std::uint32_t fin = s.Nombre() + 1;
  struct Cas {
    std::uint32_t depuis;
    std::uint8_t colonne;
    std::uint32_t vers;  // a room, or 0: one past the last row
  };
  for (const Cas c : {Cas{e.a20, AS::ColonneCapacite, e.b12}, Cas{e.b12, AS::ColonneCapacite, e.s102},
                      Cas{e.s102, AS::ColonneCapacite, 0}, Cas{e.a20, AS::ColonneInfos, 0},
                      Cas{e.a20, AS::ColonneSite, 0}}) {
    const std::uint32_t attendu = c.vers ? s.RangDe(c.vers) : fin;
    EXPECT_EQ(AS::RangSuivantVide(s, s.RangDe(c.depuis), c.colonne), attendu)
        << int{c.colonne} << " " << c.depuis;
  }
}

// The rows of the selection, as the prints build them: a room inside a
// group alone at its level, or with the groups it lies in (complete tree);
// a selected group never brings in its contents.
TEST(LignesSalles, TheSelectionsRoomsAloneOrWithTheirGroups) {
  EcoleSalles e;
  TListeNumeros& selection = WinAffichage::InfosListe(6).Selection;
  Traces::ViderListe(selection);
  Traces::InsererTrie(e.laboA, selection);
  Traces::InsererTrie(e.a20, selection);
  struct Cas {
    std::uint8_t options;
    std::vector<std::string> noms;
  };
  for (const Cas& c :
       {Cas{AS::OptionSelection, {"A20", "      Labo A"}},
        Cas{AS::OptionSelection | AS::OptionArbreComplet, {"A20", "Sciences", "   Labos", "      Labo A"}},
        // The selection comes first of the sources.
        Cas{AS::OptionSelection | AS::OptionSansDefaut, {"A20", "      Labo A"}}}) {
    AS::TSourceSalles s(AS::ColonneNom, c.options);
    s.Actualiser();
    EXPECT_EQ(Noms(s), c.noms) << int(c.options);
    const AS::TLigneSalle* l = s.LigneDe(e.laboA);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Niveau, 2);
    EXPECT_EQ(l->Parent, e.labos);
    EXPECT_TRUE(l->EstDansGroupe());
  }
  Traces::ViderListe(selection);
  Traces::InsererTrie(e.labos, selection);
  AS::TSourceSalles groupe(AS::ColonneNom, AS::OptionSelection);
  groupe.Actualiser();
  EXPECT_EQ(Noms(groupe), std::vector<std::string>{"   Labos"});
  Traces::ViderListe(selection);
  EXPECT_EQ(AS::OptionsExclusives(0), AS::OptionExtraites);
  EXPECT_EQ(AS::OptionsExclusives(AS::OptionSecondeListe | AS::OptionExtraites | 0x10),
            AS::OptionSecondeListe);
}

// A print asks the rooms list for its rows by the print's codes: every room
// (groups of rooms and the rooms inside them too), the extracted ones, the
// selection of the rooms' list kind, each in the list's order.
TEST(LignesSalles, APrintGoesThroughTheRoomsOfItsChoiceInTheListsOrder) {
  EcoleSalles e;
  namespace U = WinPrUtl;
  ASSERT_TRUE(U::Services.InitialiserListeSalles);
  // S101 alone extracted.
  for (std::uint32_t salle : {e.a20, e.b12, e.s101, e.s102, e.sciences, e.amphi, e.labos, e.laboA,
                              e.laboB, e.laboC}) {
    ASSERT_TRUE(WinSalle::AllerALaSalle(salle));
    WinSalle::Unite().Tampon()->EstExtraite = salle == e.s101;
    ASSERT_TRUE(Xi::Modifier(WinSalle::Unite().Handle()));
  }
  TListeNumeros& selection = WinAffichage::InfosListe(6).Selection;
  Traces::ViderListe(selection);
  Traces::AjouterEnFin(e.s102, selection);
  Traces::AjouterEnFin(e.a20, selection);
  struct Cas {
    std::uint8_t choix;
    std::vector<std::uint32_t> attendues;
  };
  const Cas cas[] = {
      {U::ChoixTout,
       {e.a20, e.b12, e.s101, e.s102, e.sciences, e.amphi, e.labos, e.laboA, e.laboB, e.laboC}},
      {U::ChoixExtraction, {e.s101}},
      {U::ChoixSelection, {e.a20, e.s102}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.choix));
    U::ChoixRessourcesImprimees = c.choix;
    std::vector<std::uint32_t> r, v;
    EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreSalle, U::FiltreAucun));
    EXPECT_EQ(r, c.attendues);
    r.clear();
    v.clear();
    EXPECT_TRUE(U::ListeRessourcesSelonChoix(r, v, U::GenreSalle));
    EXPECT_EQ(r, c.attendues);
  }
  Traces::ViderListe(selection);
  U::ChoixRessourcesImprimees = U::ChoixSelection;
}

}  // namespace
}  // namespace zem::tests
