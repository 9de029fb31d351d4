// The display choices of the blocks' information (their store, its defaults,
// its section of the base's ".CFG" file) and what a course's cell says for
// each kind of grid.

#include <gtest/gtest.h>

#include <sstream>

#include "EcoleGrilles.h"
#include "framework/FIO.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Xi.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/WinChoixAffichagePlanning.h"

namespace zem::tests {
namespace {

namespace CAP = WinChoixAffichagePlanning;
namespace PU = WinParametreUtilisateur;

TEST(ChoixAffichagePlanning, TheDefaultsShowEveryInformationInTheOrderOfTheCodes) {
  ASSERT_NE(CAP::ChoixAffichagePlanning(), nullptr);
  EXPECT_EQ(Xi::NombreArticles(CAP::ChoixAffichagePlanning()), CAP::NombreChoix);
  EXPECT_EQ(CAP::InformationsAffichees(0), (std::vector<std::uint8_t>{0, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(CAP::InformationsAffichees(2), (std::vector<std::uint8_t>{0, 1, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(CAP::InformationsAffichees(3).empty());
  ASSERT_TRUE(CAP::AllerAuGenre(4, 3));
  EXPECT_EQ(CAP::ChoixAffichagePlanning()->Information, 2);
  EXPECT_FALSE(CAP::AllerAuGenre(4, 8));
  EXPECT_EQ(CAP::NomInformation(8), "Libellé du cours");
  EXPECT_EQ(CAP::NomGenre(2), "Classes et parties");
  EXPECT_EQ(CAP::NomGenre(3), "");
}

// The choices changed: a kind's information hidden, two swapped.
void Changer() {
  TChoixAffichage* c = CAP::ChoixAffichagePlanning();
  ASSERT_TRUE(CAP::AllerAuGenre(0, 3));  // rooms of the teachers' grids
  c->Affiche = 0;
  ASSERT_TRUE(Xi::Modifier(c));
  ASSERT_TRUE(CAP::AllerAuGenre(1, 1));
  c->Ordre = 0;
  ASSERT_TRUE(Xi::Modifier(c));
  ASSERT_TRUE(CAP::AllerAuGenre(1, 2));
  c->Ordre = 1;
  ASSERT_TRUE(Xi::Modifier(c));
  ASSERT_TRUE(CAP::AllerAuGenre(1, 0));
  c->Ordre = 2;
  ASSERT_TRUE(Xi::Modifier(c));
}

void VersionDuProgramme(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

TEST(ChoixAffichagePlanning, TheChoicesGoThroughTheBasesSettingsFile) {
  Version::Services.FournisseurVersion = &VersionDuProgramme;
  Changer();
  const std::vector<std::uint8_t> professeurs = CAP::InformationsAffichees(0);
  const std::vector<std::uint8_t> groupes = CAP::InformationsAffichees(1);
  EXPECT_EQ(professeurs, (std::vector<std::uint8_t>{0, 2, 5, 6, 7, 8}));
  EXPECT_EQ(groupes, (std::vector<std::uint8_t>{1, 0, 4, 5, 6, 7, 8}));
  std::ostringstream sortie;
  ASSERT_TRUE(PU::EcrireParametresUtilisateur(sortie));
  CAP::ChoixParDefaut();
  EXPECT_NE(CAP::InformationsAffichees(0), professeurs);
  std::istringstream entree(sortie.str());
  EXPECT_TRUE(PU::LireParametresUtilisateur(&entree));
  EXPECT_EQ(CAP::InformationsAffichees(0), professeurs);
  EXPECT_EQ(CAP::InformationsAffichees(1), groupes);
  // Without a file: the defaults.
  PU::LireParametresUtilisateur(nullptr);
  EXPECT_EQ(CAP::InformationsAffichees(0), (std::vector<std::uint8_t>{0, 2, 4, 5, 6, 7, 8}));
  Version::Services.FournisseurVersion = nullptr;
}

// A section of another length ends the reading there (what follows takes its
// defaults); one of the right length whose records are no store's (a key
// twice, an information the kind cannot show) gives the defaults and the
// reading goes on.
TEST(ChoixAffichagePlanning, ABadSectionGivesTheDefaults) {
  const auto section = [](const std::function<void(std::vector<std::uint8_t>&)>& abimer) {
    CAP::ChoixParDefaut();
    Changer();
    std::ostringstream s;
    CAP::EcrireSection(s);
    std::string octets = s.str();
    std::vector<std::uint8_t> v(octets.begin() + 4, octets.end());
    abimer(v);
    std::ostringstream t;
    FIO::EcrireBloc(t, v.data(), static_cast<std::int32_t>(v.size()));
    return t.str();
  };
  const std::vector<std::uint8_t> defaut{0, 2, 4, 5, 6, 7, 8};
  struct TCas {
    const char* Nom;
    std::function<void(std::vector<std::uint8_t>&)> Abimer;
    bool Lue;
  };
  for (const TCas& cas : {
           TCas{"short", [](std::vector<std::uint8_t>& v) { v.resize(v.size() - 8); }, false},
           TCas{"key twice", [](std::vector<std::uint8_t>& v) { v[8 + 1] = v[1]; }, true},
           TCas{"information out of its kind", [](std::vector<std::uint8_t>& v) { v[1] = 1; },
                true},
           TCas{"kind 3", [](std::vector<std::uint8_t>& v) { v[0] = 3; }, true},
           TCas{"order 0", [](std::vector<std::uint8_t>& v) { v[4] = 0; }, true},
       }) {
    std::istringstream entree(section(cas.Abimer));
    EXPECT_EQ(CAP::LireSection(entree), cas.Lue) << cas.Nom;
    EXPECT_EQ(CAP::InformationsAffichees(0), defaut) << cas.Nom;
    EXPECT_EQ(Xi::NombreArticles(CAP::ChoixAffichagePlanning()), CAP::NombreChoix) << cas.Nom;
  }
}

// What a course's cell says on the grid of each kind of resource: the
// kinds the grid writes, in the choices' order, and their count.
TEST(InfosBlocs, EachKindOfGridWritesTheOtherResourcesOfTheCourseInTheChoicesOrder) {
  EcoleGrilles e;
  const std::uint32_t cours = e.Cours(e.Francais, 2, SemaineAB,
                                      {{L::Professeur, e.Martin},
                                       {L::Professeur, e.Dupont},
                                       {L::PartieDeClasse, e.g1},
                                       {L::PartieDeClasse, e.g2},
                                       {L::Groupe, e.groupe},
                                       {L::Salle, e.s101}},
                                      3);
  const auto genres = [&](std::uint8_t genre, std::uint32_t ressource) {
    InfosBlocs::TDemandeContenu d;
    d.Cours = cours;
    d.GenreAffichage = genre;
    d.Ressource = ressource;
    d.Semaines = AnneeEntiere;
    const InfosBlocs::TContenuCours c = InfosBlocs::ContenuCours(d);
    std::vector<std::string> v;
    for (const auto& el : c.Elements) v.push_back(InfosBlocs::TexteElement(el));
    v.push_back(std::to_string(c.NombreLignes));
    return v;
  };
  // A teacher: subject, classes (the parts), rooms; the teachers in name order elsewhere.
  EXPECT_EQ(genres(L::Professeur, e.Dupont),
            (std::vector<std::string>{"Français", "G1", "G2", "S101", "4"}));
  EXPECT_EQ(genres(L::Salle, e.s101),
            (std::vector<std::string>{"Français", "Dupont", "Martin", "G1", "G2", "5"}));
  // The class: the parts on a line of their own, the group between brackets.
  EXPECT_EQ(genres(L::Classe, e.c6A),
            (std::vector<std::string>{"Français", "Dupont", "Martin", "[Latin]", "S101", "6"}));
  EXPECT_EQ(genres(L::Groupe, e.groupe),
            (std::vector<std::string>{"Français", "Dupont", "Martin", "S101", "4"}));
  // The choices hide the rooms of the teachers' grids and put the classes first.
  TChoixAffichage* c = CAP::ChoixAffichagePlanning();
  ASSERT_TRUE(CAP::AllerAuGenre(0, 3));
  c->Affiche = 0;
  ASSERT_TRUE(Xi::Modifier(c));
  EXPECT_EQ(genres(L::Professeur, e.Dupont),
            (std::vector<std::string>{"Français", "G1", "G2", "3"}));
  // The subject's colour; silver for the site's when sites colour the grid.
  InfosBlocs::TDemandeContenu d;
  d.Cours = cours;
  d.Semaines = AnneeEntiere;
  EXPECT_EQ(InfosBlocs::ContenuCours(d).Couleur, 0x80C0FFu);
  EXPECT_EQ(InfosBlocs::ContenuCours(d).Parties, std::vector<std::uint32_t>{});
  d.GenreAffichage = L::Classe;
  d.Ressource = e.c6A;
  EXPECT_EQ(InfosBlocs::ContenuCours(d).Parties, (std::vector<std::uint32_t>{e.g1, e.g2}));
}

}  // namespace
}  // namespace zem::tests
