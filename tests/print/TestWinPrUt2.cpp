// What a council planning writes, as tables of cases: the chairperson of a
// council once, the footer lines of a page, the reference number of a
// large group of councils, read from the destination's record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinClasse.h"
#include "print/PageBlocsDeTest.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
namespace U2 = WinPrUt2;

// A council of the block: its chairperson, its class, an every-week block
// around it.
std::uint32_t Conseil(std::uint32_t president, std::uint32_t classe) {
  U::CreerBlocsJour();
  U::TBlocJour b{};
  b.Debut = blocs::P + 8;
  b.Longueur = 4;
  b.Alternance = 2;
  *U::TableBlocsJour = b;
  EXPECT_TRUE(Xi::Inserer(U::TableBlocsJour));
  U::CreerContenusBlocs();
  U::TContenuBloc c{};
  c.GenrePrincipal = U::GenreClasse;
  // The class by its rank in the classes' name order.
  for (std::int32_t rang = 1; U::AllerALaRessourceDeRang(U::GenreClasse, rang); ++rang)
    if (WinClasse::Unite().NumeroCourant() == classe) c.RessourcePrincipale = static_cast<std::uint32_t>(rang);
  EXPECT_NE(c.RessourcePrincipale, 0u);
  c.AfficherPrincipale = true;
  c.Matiere = president;
  for (TListeNumeros& l : c.Autres) Traces::InitialiserListe(l);
  *U::TableContenusBlocs = c;
  EXPECT_TRUE(Xi::Inserer(U::TableContenusBlocs));
  return Xi::NumeroCourant(U::TableContenusBlocs);
}

TEST(WinPrUt2, ACouncilWritesItsChairpersonOnce) {
  blocs::PageDessinee p;
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Curie"));
  const std::uint32_t curie = WinPresidentConseil::Unite().NumeroCourant();
  Conseil(curie, p.c5B);
  struct Cas {
    const char* nom;
    bool masquer, unParLigne;
    std::vector<std::string> textes;
  };
  const Cas cas[] = {
      {"one item a line: the bold heading, then the class", false, true, {"Curie", "5B"}},
      {"flowing: the heading with its comma, then the class", false, false, {"Curie,", "5B"}},
      {"the subjects' place hidden: the class, then the plain name", true, true, {"5B", "Curie"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::MasquerMatiere = c.masquer;
    p.lignes.clear();
    std::int32_t decalage = 0;
    if (c.unParLigne)
      U2::EcrireBlocsUnParLigne(100, 400, 100, decalage, 300);
    else
      U2::EcrireBlocsEnchaines(100, 400, 100, decalage, 300);
    std::vector<std::string> textes = p.Textes();
    for (std::string& t : textes) t.erase(0, t.find_first_not_of(' '));
    EXPECT_EQ(textes, c.textes);
  }
  U::MasquerMatiere = false;
  // The measure counts the heading once: a line less than twice.
  bool reduire = false, unParLigne = false;
  std::int32_t decalage = 0;
  U::HauteurTexte = 20;
  U2::MesurerBlocsUnParLigne(100, 400, 100, reduire, unParLigne, decalage, 180);
  EXPECT_TRUE(unParLigne) << "heading, class and one more line fit 80 pixels of 20";
}

TEST(WinPrUt2, TheFooterOfACouncilPageKeepsFiveLinesAndEveryWord) {
  blocs::PageDessinee p;
  U::DroiteGrille = 2000;
  U::RetraitCommentaire = 0;
  const std::string large(200, 'W');
  U::Services.PiedDePage = [&] {
    return "un\r\ndeux\r\ntrois " + large + " quatre\r\ncinq\r\nsix\r\nsept";
  };
  std::int32_t page = 0;
  U2::EcrireEntetePageConseils(page);
  EXPECT_EQ(page, 1);
  std::string etablissement;
  if (WinEtablissement::AllerALEtablissementPrincipal())
    etablissement = WinEtablissement::Unite().Tampon()->Nom.str();
  std::vector<std::string> pied;
  for (const std::string& t : p.Textes())
    if (t != etablissement) pied.push_back(t);
  ASSERT_EQ(pied.size(), 5u);
  EXPECT_EQ(pied[0], "un");
  EXPECT_EQ(pied[1], "deux");
  EXPECT_EQ(pied[2], "trois ");
  // The word wider than the line stands alone, cut to fit; the words after
  // it follow.
  EXPECT_EQ(pied[3].find_first_not_of('W'), std::string::npos);
  EXPECT_LT(pied[3].size(), large.size());
  EXPECT_EQ(pied[4], "quatre");
}

// The page number goes to the right of the page when it fits within the
// margins; otherwise where the print form set the header's right-aligned
// items to start.
TEST(WinPrUt2, ThePageNumberOfACouncilPageIsRightAlignedOrWhereTheFormSetIt) {
  blocs::PageDessinee p;
  U::Services.PiedDePage = nullptr;
  U::AvecDate = false;
  U::AvecNumeroPage = true;
  U::XDroiteEntete = 1234;
  const std::int32_t page = ZemPrinter().GetPageWidth();
  struct Cas {
    const char* nom;
    std::int32_t gauche, droite;
    bool aDroite;
  };
  const Cas cas[] = {
      {"no margins: against the page's right edge", 0, 0, true},
      {"margins taken off the page's width", 100, 50, true},
      {"margins wider than the page: where the form set it", page, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::MargeGauche = c.gauche;
    U::MargeDroite = c.droite;
    p.lignes.clear();
    std::int32_t numero = 0;
    U2::EcrireEntetePageConseils(numero);
    int x1 = -1, y1 = 0, x2 = 0, y2 = 0;
    for (const std::string& l : p.lignes) {
      if (l.rfind("TextOut ", 0) == 0 && l.find("\"Page 1\"") != std::string::npos) {
        ASSERT_EQ(std::sscanf(l.c_str() + 8, "(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2), 4) << l;
      }
    }
    ASSERT_GE(x1, 0) << "the page number is written";
    // The destination draws from the left margin.
    if (c.aDroite)
      EXPECT_EQ(x2, page - c.droite);
    else
      EXPECT_EQ(x1, 1234 + c.gauche);
  }
  U::MargeGauche = U::MargeDroite = 0;
  U::XDroiteEntete = 0;
  U::AvecNumeroPage = false;
}

// A council's names shrink the text to the block's width, its chairperson's
// bold heading aside; a name too wide at the smallest height does not fit,
// and with the main resource alone the names are not measured.
TEST(WinPrUt2, ACouncilsNamesAreMeasuredToTheBlocksWidth) {
  blocs::PageDessinee p;
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil(std::string(60, 'P')));
  const std::uint32_t president = WinPresidentConseil::Unite().NumeroCourant();
  Conseil(president, p.c5B);
  struct Cas {
    const char* nom;
    std::int32_t largeur;
    bool masquerMatiere, tient, plusPetit;
  };
  const Cas cas[] = {
      {"the class fits as it is", 400, false, true, false},
      {"the heading is not a name: a narrow block fits the class", 60, false, true, false},
      {"the chairperson as a plain line is one: too wide", 60, true, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::MasquerMatiere = c.masquerMatiere;
    U::HauteurTexte = 20;
    U::DefinirHauteurPolice(20);
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    bool tient = !c.tient;
    U::MesurerNomsConseil(c.largeur, tient);
    EXPECT_EQ(tient, c.tient);
    EXPECT_EQ(U::HauteurTexte < 20, c.plusPetit);
  }
  // The block's measure: the too wide plain chairperson sends the council
  // to the references, unless only the main resource is written.
  U::MasquerMatiere = true;
  for (const bool seule : {false, true}) {
    SCOPED_TRACE(seule);
    U::SeulementRessourcePrincipale = seule;
    U::NumeroRenvoi = 0;
    U::HauteurTexte = U::HauteurTexteMin;
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    U::TableContenusBlocs->NumeroRenvoi = 0;
    ASSERT_TRUE(Xi::Modifier(U::TableContenusBlocs));
    bool reduire = false, unParLigne = false;
    std::int32_t decalage = 0;
    U2::MesurerBlocsUnParLigne(100, 160, 100, reduire, unParLigne, decalage, 300);
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    EXPECT_EQ(U::TableContenusBlocs->NumeroRenvoi, seule ? 0u : 1u);
  }
  U::SeulementRessourcePrincipale = false;
  U::MasquerMatiere = false;
  U::NumeroRenvoi = 0;
}

TEST(WinPrUt2, ALargeGroupOfCouncilsTakesANumberOfItsOwn) {
  blocs::PageDessinee p;
  U::CreerGroupesCours();
  for (std::uint32_t i = 0; i < 18; ++i) U::AjouterAuGroupe(blocs::P + 8, 2, 50 + i);
  ASSERT_TRUE(Xi::AllerAuRang(U::TableGroupesCours, 0, 1));
  Conseil(0, p.c5B);
  U2::RenvoyerBlocsSuivants();
  EXPECT_EQ(U::TableContenusBlocs->NumeroRenvoi, 1u);
  EXPECT_TRUE(U::TableContenusBlocs->PlusieursCours);
}


TEST(WinPrUt2, TheHoursOfASessionOfTwoPlacesAnHour) {
  blocs::PageDessinee p;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 1", EncodeDate(2026, 12, 1),
                                                     EncodeDate(2026, 12, 5)));
  ASSERT_EQ(WinSessionConseil::SessionConseilCourante(), WinSessionConseil::Unite().NumeroCourant());
  U::PremierePlace = 0;
  U::FinPlaces = 8;
  U::LargeurCase = 30;
  U::HauteurTitre = 20;
  U::YLibellesColonnes = 50;
  U::YTitre = 10;
  U::BasGrille = 400;
  struct Cas {
    std::int32_t placesParHeure;
    std::size_t traits;
    std::vector<std::string> nombres;
  };
  // Two places an hour: lines at places 0, 2, 4, 6 and 8, the numbers 1 to 4
  // over the pairs of cells before places 2, 4, 6 and 8. Four (the base's
  // grid has two): lines at 0, 4 and 8.
  const Cas cas[] = {{2, 5, {"1", "2", "3", "4"}}, {4, 3, {"1", "2"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.placesParHeure);
    ASSERT_TRUE(WinSessionConseil::Unite().AllerA(WinSessionConseil::SessionConseilCourante()));
    WinSessionConseil::Unite().Tampon()->PlacesParHeure = c.placesParHeure;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    p.lignes.clear();
    U::DecalageHorizontal = 1;
    U2::EcrireHorairesPlaces(true, 100);
    U::DecalageHorizontal = 0;
    std::vector<int> traits;
    for (const std::string& l : p.lignes) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (l.rfind("LineTo ", 0) == 0 &&
          std::sscanf(l.c_str() + 7, "(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2) == 4)
        traits.push_back(x2);
    }
    ASSERT_EQ(traits.size(), c.traits);
    for (std::size_t i = 1; i < traits.size(); ++i)
      EXPECT_EQ(traits[i] - traits[i - 1], 30 * c.placesParHeure);
    EXPECT_EQ(p.Textes(), c.nombres);
  }
  EXPECT_FALSE(U::HorairesAxe.Heure) << "the base's times are back for the other prints";
}

}  // namespace
}  // namespace zem::tests
