// The text of the blocks and the list of references, as tables of cases:
// the reference numbers of small and large groups, the separator after a
// subject, the neutral weighting, the marks a block shows, the lines of the
// list and the font height that fits them, read from the destination's
// record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/Times.h"
#include "model/resources/WinPonderation.h"
#include "print/ImprimantesDeTest.h"
#include "print/PageBlocsDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

using PageTextes = blocs::PageDessinee;

// A group of n courses made current, its blocks' contents one per course.
void GroupeDe(std::uint32_t n, std::uint32_t premier) {
  U::CreerGroupesCours();
  // Each call passes the same start and length, so the courses fall into one group, the one the
  // next line makes current. P + 8 is place 8 of day 1, days counting from 0.
  for (std::uint32_t i = 0; i < n; ++i) U::AjouterAuGroupe(blocs::P + 8, 2, premier + i);
  // A failed ASSERT in a void helper returns from the helper alone; the calling test goes on with
  // whatever group is current.
  ASSERT_TRUE(Xi::AllerAuRang(U::TableGroupesCours, 0, 1));
}
// Inserts a content row whose main resource is this class and returns its number. The row stays
// current, so callers can fill more fields in the buffer and store them with Modifier.
std::uint32_t ContenuDeClasse(std::uint32_t principale) {
  U::TContenuBloc c{};
  c.GenrePrincipal = U::GenreClasse;
  c.RessourcePrincipale = principale;
  for (TListeNumeros& l : c.Autres) Traces::InitialiserListe(l);
  *U::TableContenusBlocs = c;
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_TRUE(Xi::Inserer(U::TableContenusBlocs));
  return Xi::NumeroCourant(U::TableContenusBlocs);
}

TEST(WinPrUtlTextes, ALargeGroupTakesAReferenceNumberOfItsOwnOnce) {
  PageTextes p;
  struct Cas {
    const char* nom;
    std::uint32_t cours;  // in the group
    bool autreGroupe;     // a group other than the one before
    std::uint32_t numero;
    bool plusieurs;
  };
  const Cas cas[] = {
      {"a group of 16 before any reference: a number of its own", 16, true, 1, true},
      {"another block of that group: the same number", 16, false, 1, true},
      {"a small group next: the next number", 3, true, 2, false},
      {"another block of the small group: a number again", 3, false, 3, false},
      {"a group of 20 after a small group's number: its own", 20, true, 4, true},
      {"its next block: the same", 20, false, 4, true},
  };
  std::uint32_t premier = 100;
  // The cases form a sequence and cannot be reordered: the reference counter and the current group
  // carry over from one to the next, and each expected number depends on those before it.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.autreGroupe) {
      // Gives each new group its own courses and its own place. The first becomes 200, so the
      // group of 16 holds courses 200 to 215 at place P + 2, and the next one starts from 300 at P
      // + 3.
      premier += 100;
      U::CreerGroupesCours();
      for (std::uint32_t i = 0; i < c.cours; ++i)
        U::AjouterAuGroupe(blocs::P + static_cast<std::int32_t>(premier / 100), 2, premier + i);
      ASSERT_TRUE(Xi::AllerAuRang(U::TableGroupesCours, 0, 1));
    }
    // The contents stand for one block and start afresh in every case, while the group is kept
    // when autreGroupe is false. That is how two blocks of one group are played.
    U::CreerContenusBlocs();
    const std::uint32_t a = ContenuDeClasse(1), b = ContenuDeClasse(2);
    // Only the first content is current when the reference is given; the loop below then checks
    // that the block's other content received the same number and flag.
    Xi::AllerA(U::TableContenusBlocs, a);
    U::AttribuerRenvoi();
    for (std::uint32_t n : {a, b}) {
      Xi::AllerA(U::TableContenusBlocs, n);
      EXPECT_EQ(U::TableContenusBlocs->NumeroRenvoi, c.numero);
      EXPECT_EQ(U::TableContenusBlocs->PlusieursCours, c.plusieurs);
    }
  }
}

TEST(WinPrUtlTextes, TheSeparatorAfterASubjectAndTheNeutralWeighting) {
  PageTextes p;
  struct Cas {
    const char* matiere;
    const char* separateur;
  };
  // The expected separator is a character the subject does not already contain. "LV1,ANG-B" holds
  // a comma and a dash, so it gets "_"; the last subject uses up the six others and gets "&".
  const Cas cas[] = {{"MATHS", ","}, {"LV1,ANG", "-"}, {"LV1,ANG-B", "_"},
                     {"A,B-C_D|E/F\\G", "&"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.matiere);
    EXPECT_EQ(U::SeparateurApresMatiere(c.matiere), c.separateur);
  }
  // The neutral weighting is the stored 1000 (a coefficient of 1) also when
  // durations are shown in hours and minutes.
  const bool minutes = Times::Reglages().SaisieEnMinutes;
  // The setting is global to the program, so both values are tried and the one found at the start
  // is put back after the loop.
  for (const bool m : {false, true}) {
    Times::Reglages().SaisieEnMinutes = m;
    EXPECT_EQ(U::ValeurPonderationNeutre(), 1000) << m;
  }
  Times::Reglages().SaisieEnMinutes = minutes;
}

TEST(WinPrUtlTextes, ABlockSentToTheReferencesShowsItsNumberOrDots) {
  PageTextes p;
  GroupeDe(2, 1);
  U::CreerBlocsJour();
  // The block has the start and length that GroupeDe gave its group, so the two describe the same
  // lesson.
  U::TBlocJour b{};
  b.Debut = blocs::P + 8;
  b.Longueur = 2;
  b.Alternance = 2;
  *U::TableBlocsJour = b;
  ASSERT_TRUE(Xi::Inserer(U::TableBlocsJour));
  struct Cas {
    const char* nom;
    std::int32_t x, y;
    bool liste, sansEtiquettes;
    std::vector<std::string> textes;
  };
  // The number is shown only when the reader can look it up on the same sheet: one timetable
  // across and down, and a list printed. Without labels nothing is written, not even the dots.
  const Cas cas[] = {
      {"one timetable a sheet with its list", 1, 1, true, false, {"(7)"}},
      {"several timetables a sheet", 2, 1, true, false, {"..."}},
      {"no list printed", 1, 1, false, false, {"..."}},
      {"no labels", 1, 1, true, true, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::CreerContenusBlocs();
    ContenuDeClasse(p.c6A);
    // ContenuDeClasse left its row current, so the number goes into the buffer and Modifier writes
    // it to the table before the block is drawn.
    U::TableContenusBlocs->NumeroRenvoi = 7;
    ASSERT_TRUE(Xi::Modifier(U::TableContenusBlocs));
    U::NombreX = c.x;
    U::NombreY = c.y;
    U::AvecListeRenvois = c.liste;
    U::SansEtiquettes = c.sansEtiquettes;
    p.lignes.clear();
    std::int32_t ligne = 0;
    U::EcrireTexteBlocCompact(100, 300, 100, 200, ligne, 0);
    EXPECT_EQ(p.Textes(), c.textes);
  }
}

// A line of the list: its number, week kind, main text, and for a large
// group the block's places.
void LigneDeRenvoi(std::uint32_t numero, std::uint8_t semaine, const std::string& texte,
           bool plusieurs = false, std::int32_t debut = 0, std::int32_t longueur = 0) {
  U::TContenuBloc c{};
  c.NumeroRenvoi = numero;
  c.Semaine = semaine;
  c.AfficherPrincipale = true;
  c.Texte = texte;
  c.PlusieursCours = plusieurs;
  c.Debut = debut;
  c.Longueur = longueur;
  // The day is derived from the start, as P places make one day; the default start of 0 gives day
  // 0.
  c.Jour = debut / blocs::P;
  for (TListeNumeros& l : c.Autres) Traces::InitialiserListe(l);
  *U::TableLignesCours = c;
  ASSERT_TRUE(Xi::Inserer(U::TableLignesCours));
}

TEST(WinPrUtlTextes, TheLinesOfTheListOfReferences) {
  PageTextes p;
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  base.NomSemaineA = "Sem. A";
  LigneDeRenvoi(3, 2, "6A");
  LigneDeRenvoi(3, 2, "5B");
  LigneDeRenvoi(12, 0, "G1");
  LigneDeRenvoi(4, 3, "G2");
  // The lines come out by number, compared as numbers: 4 goes before 12 although it was inserted
  // after it. Lines of one number keep their insertion order, 6A before 5B, and only the first
  // shows the number. Week kind 2 adds no mark.
  const std::vector<std::string> lignes = U::LignesListeRenvois();
  EXPECT_EQ(lignes, (std::vector<std::string>{"(3)  :  6A; ", "          5B; ",
                                              "(4)  :  (Quinzaine)  G2; ",
                                              "(12) :  (Sem. A)  G1; "}));
}

TEST(WinPrUtlTextes, TheListsHeightStopsAtOneForALineThatNeverFits) {
  PageTextes p;
  LigneDeRenvoi(1, 2, "6A");
  // The short line alone would fit at full height in the middle case; this one of 120 wide letters
  // is what forces the height down.
  LigneDeRenvoi(2, 2, std::string(120, 'W'));
  struct Cas {
    const char* nom;
    std::int32_t droite;
    bool reduite, minimale;
  };
  // The right edge is what varies. At 3 even a height of 1 leaves the long line too wide, so the
  // search has to end at 1 and not go on to zero or below.
  const Cas cas[] = {
      {"every line fits", 100000, false, false},
      {"the long line fits smaller", 800, true, false},
      {"the long line never fits", 3, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::DroiteGrille = c.droite;
    const std::int32_t h = U::HauteurListeRenvois();
    EXPECT_EQ(h < U::HauteurTexte, c.reduite);
    EXPECT_EQ(h == 1, c.minimale);
    EXPECT_GE(h, 1);
  }
}


TEST(WinPrUtlTextes, ABlockFitsOneItemALineFlowsOrGetsAReference) {
  PageTextes p;
  GroupeDe(1, 1);
  U::CreerBlocsJour();
  U::TBlocJour b{};
  b.Debut = blocs::P + 8;
  b.Longueur = 2;
  b.Alternance = 2;
  *U::TableBlocsJour = b;
  ASSERT_TRUE(Xi::Inserer(U::TableBlocsJour));
  struct Cas {
    const char* nom;
    std::int32_t hauteurTexte, largeur, hauteur;
    bool tient, reduire;
    std::uint32_t renvoi;
  };
  // With text of 20, a height of 30 is less than three lines but more than one, so the text flows
  // and no reference is used. At 15 not even one line goes in, and a smaller font is asked for. At
  // 4 there is nothing smaller to ask for, so the block takes a reference.
  const Cas cas[] = {
      {"room for every line", 20, 300, 200, true, false, 0},
      {"too low for three lines: the flowing text fits on one", 20, 300, 30, false, false, 0},
      {"too low for one line at 20: a smaller font asked for", 20, 300, 15, false, true, 0},
      {"too low at the smallest size: a reference", 4, 300, 3, false, false, 1},
      {"narrower than the subject at the smallest size: a reference", 4, 1, 200, false, false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The counter goes back to 0 so that a case needing a reference expects 1, whatever the
    // earlier cases used.
    U::NumeroRenvoi = 0;
    U::HauteurTexte = c.hauteurTexte;
    // The height is set in the variable and on the canvas, so that text is measured at the size
    // the case names.
    U::DefinirHauteurPolice(U::HauteurTexte);
    U::CreerContenusBlocs();
    ContenuDeClasse(p.c6A);
    U::TableContenusBlocs->Matiere = p.Maths;
    U::TableContenusBlocs->AfficherPrincipale = true;
    ASSERT_TRUE(Xi::Modifier(U::TableContenusBlocs));
    bool reduire = false, tient = false;
    std::int32_t decalage = 0;
    U::MesurerTexteBloc(100, 100 + c.largeur, 100, 100 + c.hauteur, reduire, tient, decalage);
    EXPECT_EQ(tient, c.tient);
    EXPECT_EQ(reduire, c.reduire);
    // Makes the block's single content current again, so that the stored row is read and not
    // whatever the measuring left in the buffer.
    Xi::AllerAuRang(U::TableContenusBlocs, 1, 1);
    EXPECT_EQ(U::TableContenusBlocs->NumeroRenvoi, c.renvoi);
  }
}


TEST(WinPrUtlTextes, TheListOfReferencesGoesOnToTheNextPages) {
  PageTextes p;
  // At 20 a line, the 100 units of the grid hold five, so the twelve lines spread as 5, 5 and 2
  // over three pages.
  for (std::uint32_t n = 1; n <= 12; ++n) LigneDeRenvoi(n, 2, "6A");
  U::HautGrille = 100;
  U::BasGrille = 200;  // five lines of 20 a page
  U::DroiteGrille = 100000;
  U::HauteurTitre = 20;
  ZemCanvasDestination().SetSurImprimante(true);
  U::DebuterImpression();
  std::int32_t page = 1;
  // The page number is passed by reference and moves on at each break: from 1 it has to reach 3.
  U::EcrireListeRenvois(0, page, true);
  U::TerminerImpression(true, false);
  ZemCanvasDestination().SetSurImprimante(false);
  // Twelve lines: two page breaks, each page headed again.
  EXPECT_EQ(page, 3);
  std::vector<int> ys;
  // Keeps the tops of the texts that open with a bracket, which leaves the page headings out. The
  // 8 skips "TextOut " so that the scan starts at the corners.
  for (const std::string& l : p.lignes) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const std::size_t a = l.find('"');
    if (l.rfind("TextOut ", 0) == 0 && l.compare(a + 1, 1, "(") == 0 &&
        std::sscanf(l.c_str() + 8, "(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2) == 4)
      ys.push_back(y1);
  }
  ASSERT_EQ(ys.size(), 12u);
  // Positions 5 and 10 are the first lines of the second and third pages, counting from 0 with
  // five lines a page.
  EXPECT_EQ(ys[5], ys[0]) << "the sixth line starts the second page at the grid's top";
  EXPECT_EQ(ys[10], ys[0]);
  EXPECT_EQ(ys[1] - ys[0], U::HauteurListeRenvois());
}

}  // namespace
}  // namespace zem::tests
