// The rows of the group lists: which groups and components each option
// lists, their order, a new group shown first, and the counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/EcoleDeTest.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/WinAffGroupe.h"

namespace zem::tests {
namespace {
namespace lignes_groupes {

namespace LG = ListeGroupes;

LG::TContexte Contexte(std::vector<std::uint32_t> identifiants, bool composantes = false,
                       std::uint32_t etablissement = 0) {
  LG::TContexte c;
  c.Identifiants = std::move(identifiants);
  c.PreferenceComposantes = composantes;
  c.Etablissement = etablissement;
  return c;
}

class LignesGroupes : public SurEcoleDeTest {
 protected:
  // The rows as texts: a group by its name, a component by "  " and its
  // class's or part's name.
  static std::vector<std::string> Textes(const LG::TListe& l) {
    std::vector<std::string> t;
    for (const LG::TLigne& r : l.Lignes()) {
      if (r.Genre == 0)
        t.push_back(std::string(WinGroupe::Unite().Valeur(r.Groupe, &TGroupe::Nom)));
      else if (r.Genre == 1)
        t.push_back("  " + std::string(WinClasse::Unite().Valeur(r.Classe, &TClasse::Nom)));
      else
        t.push_back("  " + std::string(WinPartieDeClasse::Unite().Valeur(r.Partie, &TPartieDeClasse::Nom)));
    }
    return t;
  }
  static std::uint32_t Lien(std::uint32_t groupe, std::uint32_t composante, std::uint8_t genre) {
    EXPECT_TRUE(
        WinRelationGroupeComposante::AllerALaRelationGroupeComposante(groupe, composante, genre));
    return WinRelationGroupeComposante::Unite().NumeroCourant();
  }
};

TEST_F(LignesGroupes, EachOptionListsItsRows) {
  ASSERT_TRUE(WinGroupe::CreerGroupe("Atelier"));  // no component
  WinAffGroupe::ExtraireGroupes(1, {e_.euro});
  const std::uint32_t lienAnglais = Lien(e_.euro, e_.anglais, 3);
  using V = std::vector<std::string>;
  struct Cas {
    const char* nom;
    std::uint16_t options;
    LG::TContexte contexte;
    V lignes;
  };
  const std::uint32_t etab = WinClasse::Unite().Valeur(e_.c6A, &TClasse::Etablissement);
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
      {"a selection of a group and a component",
       LG::DeLaSelection | LG::SaufDefaut,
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
    EXPECT_EQ(l.GroupesAffiches(),
              static_cast<std::uint32_t>(std::count_if(c.lignes.begin(), c.lignes.end(),
                                                       [](const std::string& s) {
                                                         return s.rfind("  ", 0) != 0;
                                                       })));
  }
  EXPECT_EQ(LG::TListe::NombreDeGroupes(), 3u);
}

TEST_F(LignesGroupes, TheOptionsThatExcludeEachOther) {
  struct Cas {
    std::uint16_t donnees, retenues;
  };
  const Cas cas[] = {
      {0, LG::Extraits | LG::ClesAJour},
      {LG::SaufDefaut | LG::Extraits, LG::SaufDefaut | LG::ClesAJour},
      {LG::DeLExtraction | LG::SaufDefaut | LG::Extraits, LG::DeLExtraction | LG::ClesAJour},
      {LG::DeLaSelection | LG::DeLExtraction | LG::SaufDefaut, LG::DeLaSelection | LG::ClesAJour},
      {LG::SaufDefaut | LG::Grise | LG::InactifsHorsPeriode,
       LG::SaufDefaut | LG::Grise | LG::ClesAJour},  // the whole year: every row active
  };
  for (const Cas& c : cas) {
    LG::TListe l;
    l.Construire(LG::ColonneNom, c.donnees, {});
    EXPECT_EQ(l.Options(), c.retenues) << c.donnees;
  }
}

TEST_F(LignesGroupes, HeadCountsSortAndANewGroupShowsFirst) {
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(12));
  LG::TListe l;
  l.Construire(LG::ColonneEffectif, LG::SaufDefaut | LG::Composantes, {});
  // A head count of 0 sorts last.
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"Soutien", "  G1", "Euro", "  5B", "  Anglais"}));
  l.Trier(LG::ColonneNom);
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"Euro", "  5B", "  Anglais", "Soutien", "  G1"}));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Zoologie"));
  l.AjouterGroupeNouveau(WinGroupe::Unite().NumeroCourant());
  EXPECT_EQ(Textes(l).front(), "Zoologie");
  l.OublierNouvellesLignes();
  EXPECT_EQ(Textes(l).back(), "Zoologie");
  EXPECT_EQ(l.RangDe(e_.soutien), 4u);
}

}  // namespace lignes_groupes
}  // namespace
}  // namespace zem::tests
