// The run of a hand-drawn print: the information line written once a
// sheet (every page for plannings), the footer's five lines and its words
// too wide for a line, the preview window's state, pages shown one by one
// until the user closes, and the pictures of exported pages.

#include <gtest/gtest.h>

#include <QColor>

#include <array>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/DateHeure.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "store/MultiFichier.h"
#include "store/Xi.h"
#include "support/HorlogeFixe.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

// The test printers, the primitives recorded, the run's hooks given back.
struct Travail {
  // servicesAvant has already been filled when this body starts, because member initialisers run
  // first, so it holds the hooks as they were before Initialiser ran. Tests that change a setting
  // or put the canvas on the printer do it after building a Travail, or this body would undo it.
  Travail() {
    InstallerImprimantesDeTest();
    U::Initialiser();
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetSurEmail(false);
  }
  // The canvas is shared by the program and outlives this object, so it must let go of the pointer
  // to lignes before that vector dies. Any hook a test replaced, often with a lambda that refers
  // to the test's own locals, is dropped here too.
  ~Travail() {
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetImage(nullptr);
    U::Services = servicesAvant;
  }
  // The hooks the modules installed, given back at the end.
  U::TServicesWinPrUtl servicesAvant = U::Services;
  // From here on, each primitive drawn adds one line of text to lignes. A test clears lignes
  // between pages or cases to look at one of them alone.
  void Enregistrer() { ZemCanvasDestination().DefinirEnregistrement(&lignes); }
  // Keeps the primitives that write text and takes what stands between the first two quotes of
  // each, in drawing order. Positions are lost here, so the footer test reads the raw lines
  // instead.
  std::vector<std::string> Textes() const {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.rfind("TextOut ", 0) == 0) {
        const std::size_t d = l.find('"'), f = l.find('"', d + 1);
        r.push_back(l.substr(d + 1, f - d - 1));
      }
    return r;
  }
  std::vector<std::string> lignes;
};

TEST(WinPrUtlImpression, TheInformationLineIsWrittenOnceASheet) {
  EcoleGrilles e;
  // The clock is held at 9 March 2026, 08:05:00, so that the dated case can expect an exact text.
  HorlogeFixe horloge(EncodeDate(2026, 3, 9) + EncodeTime(8, 5, 0, 0));
  std::string etablissement;
  {
    TGardePosition g(WinEtablissement::Unite());
    if (WinEtablissement::AllerALEtablissementPrincipal())
      etablissement = WinEtablissement::Unite().Tampon()->Nom.str();
  }
  ASSERT_FALSE(etablissement.empty());
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  // The file name can only be set on a file that exists, so one is added to an empty store. The
  // flag remembers this, and the end of the test empties the store only in that case.
  const bool ajoute = fichiers.NombreFichiers() == 0;
  if (ajoute) fichiers.AjouterFichier();
  const std::string avant = fichiers.NomFichierBase(fichiers.IndiceBaseCourante());
  // A full path is given on purpose: the information line is expected to show only its last part,
  // "Lycee.ZEM".
  fichiers.SetNomFichier(fichiers.IndiceBaseCourante(), "/bases/2026/Lycee.ZEM");
  struct Cas {
    const char* nom;
    std::uint8_t type;
    int x, y;
    bool date, numero;
    // The page text of the lines written for pages 1 to 5 ("" none).
    std::vector<std::string> ecrites;
  };
  // A sheet holds NombreX times NombreY pages. With 2 x 2, pages 1 to 4 share sheet 1, so the line
  // is written at page 1 and pages 2 to 4 write nothing; page 5 opens sheet 2 and writes "Page 2".
  // With 1 x 1 the sheet number is the page number, and type 3 writes on each page whatever the
  // layout. When the date is asked for, it comes before the number in the same text, four blanks
  // between them.
  const Cas cas[] = {
      {"2 x 2 timetables: sheet 1 for pages 1 to 4, written once", 0, 2, 2, false, true,
       {"Page 1", "", "", "", "Page 2"}},
      {"one timetable a sheet", 0, 1, 1, false, true,
       {"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"}},
      {"a planning writes its line on every page", 3, 2, 2, false, true,
       {"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"}},
      {"date and number", 0, 1, 1, true, true,
       {"09/03/2026 08:05:00    Page 1", "09/03/2026 08:05:00    Page 2",
        "09/03/2026 08:05:00    Page 3", "09/03/2026 08:05:00    Page 4",
        "09/03/2026 08:05:00    Page 5"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case gets its own Travail, built before the settings below because its constructor runs
    // Initialiser.
    Travail r;
    r.Enregistrer();
    U::TypeImpression = c.type;
    U::NombreX = c.x;
    U::NombreY = c.y;
    U::AvecDate = c.date;
    U::AvecNumeroPage = c.numero;
    U::AvecNomFichier = true;
    U::HauteurTexte = 40;
    U::YEntete = 12;
    U::DebuterImpression();
    std::int32_t page = 0;
    for (int i = 0; i < 5; ++i) {
      r.lignes.clear();
      // The page is passed by reference and this call adds one to it, even on the pages where no
      // line is written. PageSuivante leaves the count as it is, which is why page is i + 1 on
      // each turn.
      U::EcrireEntetePage(page);
      EXPECT_EQ(page, i + 1);
      const std::vector<std::string> t = r.Textes();
      if (c.ecrites[static_cast<std::size_t>(i)].empty()) {
        EXPECT_TRUE(t.empty()) << "page " << i + 1;
      } else {
        // An information line is three separate texts in this order: the school, the file name,
        // then the date and page text. ASSERT is used for the count because the next lines index
        // up to t[2].
        ASSERT_EQ(t.size(), 3u) << "page " << i + 1;
        EXPECT_EQ(t[0], etablissement);
        EXPECT_EQ(t[1], "Lycee.ZEM");
        EXPECT_EQ(t[2], c.ecrites[static_cast<std::size_t>(i)]);
      }
      // The second argument tells the run that this was its last page, here the fifth.
      U::PageSuivante(page, i == 4);
    }
    U::TerminerImpression(false, false);
  }
  // The name and the store belong to the whole program, so both are put back for the tests that
  // follow.
  fichiers.SetNomFichier(fichiers.IndiceBaseCourante(), avant);
  if (ajoute) fichiers.Vider();
}

TEST(WinPrUtlImpression, FooterLinesTakeFiveLinesAndCutAWordTooWide) {
  Travail r;
  U::HauteurTexte = 40;
  // The font height is set before anything is measured: the widths below only mean something in
  // the font that LignesPiedDePage measures with.
  ZemPrinter().GetCanvas().SetFontHeight(40);
  const std::int32_t largeur = ZemCanvasDestination().TextWidth(std::string(20, 'M'));
  struct Cas {
    const char* nom;
    std::string texte;
    std::vector<std::string> lignes;
  };
  const std::string mot60(60, 'W');
  // At most five lines come back and the rest of the text is dropped, so "six" and "sept" vanish.
  // A wrapped line keeps the blank after its last word, hence "aaaa bbbb cccc dddd " with its
  // blank, while the final line has none. An empty line counts as one of the five, but an empty
  // text gives no line at all.
  const Cas cas[] = {
      {"seven short lines print five",
       "un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\nsix\r\nsept",
       {"un", "deux", "trois", "quatre", "cinq"}},
      {"words go on the next line", "aaaa bbbb cccc dddd eeee ffff gggg hhhh",
       {"aaaa bbbb cccc dddd ", "eeee ffff gggg hhhh"}},
      {"an empty line keeps its place", "un\r\n\r\ndeux", {"un", "", "deux"}},
      {"no text", "", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The widths of the cases above are those of the test font; the second
    // case fits four words of four letters and their blanks.
    const std::int32_t l = std::string(c.nom) == "words go on the next line"
                               ? ZemCanvasDestination().TextWidth("aaaa bbbb cccc dddd e")
                               : largeur;
    EXPECT_EQ(U::LignesPiedDePage(c.texte, l), c.lignes);
  }
  // A 60-character word: alone on its line, cut to fit; the words after it
  // still printed.
  const std::vector<std::string> l = U::LignesPiedDePage("avant " + mot60 + " apres", largeur);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "avant ");
  EXPECT_FALSE(l[1].empty());
  EXPECT_EQ(l[1], std::string(l[1].size(), 'W'));
  // The limit is strict: a cut word is narrower than the width, never equal to it. The second
  // check shows that the cut is the longest possible, since one more W would reach the limit. The
  // letters cut off are lost and not carried to the next line, because l[2] is already "apres".
  EXPECT_LT(ZemCanvasDestination().TextWidth(l[1]), largeur);
  EXPECT_GE(ZemCanvasDestination().TextWidth(l[1] + "W"), largeur);
  EXPECT_EQ(l[2], "apres");
}

TEST(WinPrUtlImpression, TheFooterIsWrittenUnderTheGridOfTheSheet) {
  Travail r;
  r.Enregistrer();
  // Seven one-letter lines, each easy to find in the recording, so that lines six and seven can be
  // seen missing.
  U::Services.PiedDePage = [] { return std::string("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng"); };
  U::HauteurTexte = 40;
  U::DroiteGrille = 3000;
  // The two zone heights differ, as do the two annex heights, so that a position computed from the
  // wrong one cannot pass by chance.
  U::HauteurZone = 1000;
  U::HauteurZoneInitiale = 1200;
  U::HauteurAnnexeProfesseur = 300;
  U::HauteurAnnexeClasse = 500;
  struct Cas {
    const char* nom;
    std::uint8_t type, genre;
    int y;
    bool sansAnnexe, enchaines;
    int base;
  };
  // The base is the height under which the footer starts. One timetable high: a teacher gets 1200
  // + 300 = 1500 even with SansAnnexe set, a group gets the current zone, 1000, and a class gets
  // 1200 + 40 = 1240, plus 500 when its annex is printed. Two high: the annex no longer counts and
  // the base is 2 x 1200 = 2400. The planning of chained days uses the current zone and adds five
  // text lines: 2 x 1000 + 200 = 2200.
  const Cas cas[] = {
      {"a teacher's timetable goes under its annex", 0, U::GenreProfesseur, 1, true, false,
       1200 + 300},
      {"a group's timetable takes the zone", 0, U::GenreGroupe, 1, true, false, 1000},
      {"a class without annex: one line lower", 0, U::GenreClasse, 1, true, false, 1200 + 40},
      {"a class with its annex", 0, U::GenreClasse, 1, false, false, 1200 + 40 + 500},
      {"two timetables high: no annex", 0, U::GenreProfesseur, 2, true, false, 2400},
      {"a planning of chained days", 3, U::GenreProfesseur, 2, true, true, 2000 + 5 * 40},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    r.lignes.clear();
    U::TypeImpression = c.type;
    U::GenreImprime = c.genre;
    U::NombreX = 1;
    U::NombreY = c.y;
    U::SansAnnexe = c.sansAnnexe;
    U::JoursEnchaines = c.enchaines;
    // The cases restart at page 0 without going through DebuterImpression, so this is set by hand
    // to 99, a number that none of the sheets here reaches.
    U::DernierePageNumerotee = 99;
    std::int32_t page = 0;
    U::EcrireEntetePage(page);
    std::vector<std::string> pied;
    // The letters are searched with their quotes, so that only a text made of that single letter
    // matches. Line f is looked for too: if it were written, the count would be three and not two.
    for (const std::string& l : r.lignes)
      if (l.find("\"a\"") != std::string::npos || l.find("\"e\"") != std::string::npos ||
          l.find("\"f\"") != std::string::npos)
        pied.push_back(l);
    ASSERT_EQ(pied.size(), 2u) << "lines a and e, never f";
    // Line n of the footer stands at base + n x 40. For the teacher's case, a is at 1540 and e at
    // 1700. The comma before the number and the bracket after it keep the search on a whole
    // vertical coordinate, not on part of a longer number.
    const std::string y1 = "," + std::to_string(c.base + 40) + ")-";
    const std::string y5 = "," + std::to_string(c.base + 5 * 40) + ")-";
    EXPECT_NE(pied[0].find(y1), std::string::npos) << pied[0];
    EXPECT_NE(pied[1].find(y5), std::string::npos) << pied[1];
  }
}

// A record's flag written through its table, as the extraction does.
template <class Rec>
void ExtraireDans(void* t, std::uint32_t numero, bool Rec::*champ, bool valeur) {
  // AllerA loads the record into the table's buffer, the flag is changed there, and Modifier
  // writes it back. The cast reads the handle itself as the record, so Rec must be the record type
  // of that very table; a void pointer gives the compiler nothing to check. A failed ASSERT leaves
  // only this helper and the calling test goes on.
  ASSERT_TRUE(Xi::AllerA(t, numero));
  static_cast<Rec*>(t)->*champ = valeur;
  ASSERT_TRUE(Xi::Modifier(t));
}
template <class Rec>
void Extraire(std::uint8_t genre, std::uint32_t numero, bool Rec::*champ, bool valeur) {
  // The genre picks the table and Rec must agree with it: TSalle with GenreSalle, TClasse with
  // GenreClasse, and so on.
  ExtraireDans(WinRessource::TableRessource(static_cast<TGenreRessource>(genre)), numero, champ,
               valeur);
}

// The rows the rooms list gives a print: every room but the default one,
// which is no room of the school.
std::vector<U::TLigneListeImprimee> SallesDeLaListe() {
  std::vector<U::TLigneListeImprimee> lignes;
  void* salles = WinRessource::TableRessource(TGenreRessource::Salle);
  const std::uint32_t defaut = WinRessource::NumeroRessourceParDefaut(TGenreRessource::Salle);
  // Ranks start at 1 and go up to the record count included. A rank is only a place in the order,
  // so the record's number is asked for before it is compared with the default one.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(salles); ++r)
    if (const std::uint32_t n = Xi::NumeroAuRang(salles, r, 0); n != defaut)
      lignes.push_back({n, U::GenreSalle, 0});
  return lignes;
}

TEST(WinPrUtlImpression, TheResourcesEachChoicePrints) {
  EcoleGrilles e;
  // The undesignated teacher is created only when the school has none, so that there is exactly
  // one to leave out of the counts.
  if (WinProfesseur::NumeroProfesseurNonDesigne() == 0) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseurNonDesigne());
  }
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  // Extracted: Dupont and the undesignated teacher, class 5B, room 101;
  // nothing else.
  const auto toutes = [](std::uint8_t genre) {
    return Xi::NombreArticles(WinRessource::TableRessource(static_cast<TGenreRessource>(genre)));
  };
  // The flag is written on every teacher, false included, so that the result does not depend on
  // what the school was built with. The undesignated teacher is extracted on purpose, to show that
  // the count still leaves it out.
  for (std::uint32_t r = 1; r <= toutes(U::GenreProfesseur); ++r) {
    const std::uint32_t n = Xi::NumeroAuRang(
        WinRessource::TableRessource(TGenreRessource::Professeur), r, 0);
    Extraire<TProfesseur>(U::GenreProfesseur, n, &TProfesseur::EstExtrait,
                          n == e.Dupont || n == nonDesigne);
  }
  Extraire<TClasse>(U::GenreClasse, e.c6A, &TClasse::EstExtraite, false);
  Extraire<TClasse>(U::GenreClasse, e.c5B, &TClasse::EstExtraite, true);
  Extraire<TGroupe>(U::GenreGroupe, e.groupe, &TGroupe::EstExtrait, false);
  Extraire<TSalle>(U::GenreSalle, e.s101, &TSalle::EstExtraite, true);
  Extraire<TSalle>(U::GenreSalle, e.s102, &TSalle::EstExtraite, false);
  // A genre's default record is no resource of the school: never counted.
  const auto sansDefaut = [&](std::uint8_t genre) {
    // A default number of 0 means that the genre has no default record, and then nothing is taken
    // off.
    const bool defaut =
        WinRessource::NumeroRessourceParDefaut(static_cast<TGenreRessource>(genre)) != 0;
    return static_cast<std::int32_t>(toutes(genre)) - (defaut ? 1 : 0);
  };
  ASSERT_NE(WinRessource::NumeroRessourceParDefaut(TGenreRessource::Professeur), 0u);
  const std::int32_t profs = sansDefaut(U::GenreProfesseur);
  const std::int32_t classes = sansDefaut(U::GenreClasse);
  const std::int32_t parties = sansDefaut(U::GenrePartie);
  const std::int32_t groupes = sansDefaut(U::GenreGroupe);
  const std::int32_t partiesDe6A =
      static_cast<std::int32_t>(WinPartieDeClasse::NombreDePartiesDeLaClasse(e.c6A));
  const std::int32_t partiesDe5B =
      static_cast<std::int32_t>(WinPartieDeClasse::NombreDePartiesDeLaClasse(e.c5B));
  // Makes sure that the cases with parts really differ from those without: with no part, the two
  // totals would be equal and prove nothing.
  ASSERT_EQ(partiesDe6A, 2);
  const std::int32_t composantes = static_cast<std::int32_t>(
      WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e.groupe));
  struct Cas {
    const char* nom;
    std::uint8_t choix, genre;
    bool composantes;
    std::int32_t nombre;
  };
  // The default teacher is already out of profs, so the first case takes off one more for the
  // undesignated: with six records, profs is 5 and 4 are expected. Two teachers are extracted but
  // one counts. Parts and components are added only for the resources kept: extracting 5B gives 1
  // plus the parts of 5B, and with no extracted group the components add nothing. Parts asked for
  // on their own ignore the extraction. The last case shows that genre 9 counts 0.
  const Cas cas[] = {
      {"all teachers, never the undesignated or the default one", U::ChoixTout,
       U::GenreProfesseur, false, profs - 1},
      {"extracted teachers, never the undesignated one", U::ChoixExtraction, U::GenreProfesseur,
       false, 1},
      {"all classes", U::ChoixTout, U::GenreClasse, false, classes},
      {"all classes with their parts", U::ChoixTout, U::GenreClasse, true,
       classes + partiesDe6A + partiesDe5B},
      {"extracted classes with their parts", U::ChoixExtraction, U::GenreClasse, true,
       1 + partiesDe5B},
      {"parts under the extraction, extracted or not", U::ChoixExtraction, U::GenrePartie, false,
       parties},
      {"all groups with their components", U::ChoixTout, U::GenreGroupe, true,
       groupes + composantes},
      {"no extracted group", U::ChoixExtraction, U::GenreGroupe, true, 0},
      {"extracted rooms", U::ChoixExtraction, U::GenreSalle, false, 1},
      {"no genre", U::ChoixTout, 9, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const bool avec = c.composantes;
    // The hook gives the same answer for each genre. It captures a copy, so it does not depend on
    // the loop's variable.
    U::Services.ComposantesAffichees = [avec](std::uint8_t) { return avec; };
    EXPECT_EQ(U::NombreRessourcesDuGenre(c.choix, c.genre), c.nombre);
  }
  // The selection is the selected count of the current list.
  EXPECT_EQ(U::NombreRessourcesDuGenre(U::ChoixSelection, U::GenreClasse),
            static_cast<std::int32_t>(
                WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).NombreSelectionnes()));
  // No Travail guards the hooks in this test, so this one is taken off by hand.
  U::Services.ComposantesAffichees = nullptr;
}

// The current display for the time of a test: its list kind, the genre of
// its tab, its work group, and the selected items of its list.
class Affichage {
 public:
  Affichage(std::uint8_t genreListe, std::uint8_t genre, std::uint8_t groupe,
            std::uint32_t selectionnes)
      : genreListe_(genreListe), ancienne_(WinAffichage::CompositionCourante()) {
    // The program keeps a pointer to composition_, so this object must stay in place for as long
    // as the display is in use. The composition it replaces was saved in the initialiser list,
    // before this change.
    composition_.GenreListe = genreListe;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = genre;
    WinAffichage::GroupeDeTravailCourant = groupe;
    // The selection belongs to the list kind, not to the composition, and may hold items from
    // before, so it is emptied first. The numbers 1 to selectionnes only have to be counted: the
    // tests do not need matching records.
    TListeNumeros& s = WinAffichage::InfosListe(genreListe).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t i = 1; i <= selectionnes; ++i) Traces::AjouterEnFin(i, s);
  }
  // The former composition goes back before composition_ is destroyed, which leaves no pointer to
  // a dead object. The genre and the work group are set to 255 and 0, not to the values found at
  // the start.
  ~Affichage() {
    Traces::ViderListe(WinAffichage::InfosListe(genreListe_).Selection);
    WinAffichage::DefinirCompositionCourante(ancienne_);
    WinAffichage::GenreRessourceAffichee = 255;
    WinAffichage::GroupeDeTravailCourant = 0;
  }

 private:
  std::uint8_t genreListe_;
  TCompositionAffichage composition_;
  TCompositionAffichage* ancienne_;
};

TEST(WinPrUtlImpression, TheCountsTheEmptyChoiceAndTheDefaultChoiceOfADisplay) {
  EcoleGrilles e;
  // Extracted: room 101 only; no subject.
  Extraire<TSalle>(U::GenreSalle, e.s101, &TSalle::EstExtraite, true);
  Extraire<TSalle>(U::GenreSalle, e.s102, &TSalle::EstExtraite, false);
  void* matieres = WinMatiere::Unite().Handle();
  // Each subject's flag is cleared, so that the extraction of subjects counts exactly 0.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(matieres); ++r)
    ExtraireDans<TMatiere>(matieres, Xi::NumeroAuRang(matieres, r, 0), &TMatiere::EstExtraite,
                           false);
  // Every room but the default one, as the rooms list shows them.
  const std::int32_t sallesTotal = static_cast<std::int32_t>(SallesDeLaListe().size());
  const std::int32_t matieresSaufDefaut =
      static_cast<std::int32_t>(Xi::NombreArticles(matieres)) - 1;
  ASSERT_GT(matieresSaufDefaut, 0);
  struct Cas {
    const char* nom;
    std::uint8_t genreListe, genre, groupe;
    std::uint32_t selectionnes;
    std::array<std::int32_t, 3> nombres;  // selection, extraction, all
    std::uint8_t choixDepart, choixParDefaut;
    std::array<bool, 3> rien;
  };
  // The proposed choice is the selection when it holds something, else the extraction when it
  // counts something, else everything. With 0 selected and room 101 extracted, the extraction is
  // proposed; with two selected, the selection wins although one room is extracted. A count of 0
  // does not always mean nothing to print: for rooms it does, but subjects, councils and the last
  // display answer false. The first four cases start from another choice than the one expected, so
  // the change itself is seen; the fifth must stay as it was.
  const Cas cas[] = {
      {"rooms, nothing selected, one extracted: the extraction", 6, U::GenreSalle, 3, 0,
       {0, 1, sallesTotal}, U::ChoixTout, U::ChoixExtraction, {true, false, false}},
      {"rooms, two selected: the selection", 6, U::GenreSalle, 3, 2, {2, 1, sallesTotal},
       U::ChoixTout, U::ChoixSelection, {false, false, false}},
      {"subjects, none selected nor extracted: all but the default", 1, 255, 3, 0,
       {0, 0, matieresSaufDefaut}, U::ChoixSelection, U::ChoixTout, {false, false, false}},
      {"the councils print everything", 0, 255, 7, 0, {0, 0, 0}, U::ChoixSelection, U::ChoixTout,
       {false, false, false}},
      {"another display: unchanged, nothing counted", 0, 255, 3, 0, {0, 0, 0},
       U::ChoixExtraction, U::ChoixExtraction, {false, false, false}},
  };
  // "Tout" asks the rooms list for its rows: every room.
  const auto listeSalles = U::Services.InitialiserListeSalles;
  // The hook is saved above and put back at the end by hand, since this test has no Travail.
  U::Services.InitialiserListeSalles = [](std::uint16_t) { return SallesDeLaListe(); };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Affichage a(c.genreListe, c.genre, c.groupe, c.selectionnes);
    for (std::uint8_t choix = 0; choix < 3; ++choix) {
      EXPECT_EQ(U::NombreRessourcesAImprimer(choix), c.nombres[choix]) << int(choix);
      U::ChoixRessourcesImprimees = choix;
      EXPECT_EQ(U::RienAImprimer(), c.rien[choix]) << int(choix);
    }
    // The loop above leaves the choice at 2, so the starting choice is set again before the
    // default one is asked for.
    U::ChoixRessourcesImprimees = c.choixDepart;
    U::ChoisirSelectionParDefaut();
    EXPECT_EQ(U::ChoixRessourcesImprimees, c.choixParDefaut);
  }
  U::ChoixRessourcesImprimees = U::ChoixSelection;
  U::Services.InitialiserListeSalles = listeSalles;
}

// The list window of a display that only tells how many rows it shows.
class ListeDeLignes final : public IAffichageListe {
 public:
  explicit ListeDeLignes(std::int32_t lignes) : lignes_(lignes) {}
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    // Says that no resource was found and leaves the four outputs untouched.
    return false;
  }
  void Actualiser(std::uint8_t) override {}
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override {
    // The three figures are made to disagree with what the test expects elsewhere: a print that
    // took the total would count 99, and one that took this selected count would find 0 where two
    // items are selected. Only the rows shown may be used.
    total = 99;
    affiches = lignes_;
    selectionnes = 0;
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}

 private:
  std::int32_t lignes_;
};

// The nine displays a print tells apart, in the order they are tried: what
// each choice counts, whether the current choice prints nothing and the
// choice proposed first. A display that matches two of them (the poles are
// on the teachers' tab, whose list is the teachers') is counted by the
// first.
TEST(WinPrUtlImpression, TheNineDisplaysInTheirOrder) {
  EcoleGrilles e;
  // Three students, one extracted; two poles more; three MEF more; a council session
  // of two councils, one extracted; three teaching courses, one a child,
  // the parent extracted, one selected.
  std::vector<std::uint32_t> eleves;
  // The buffer is filled before the insertion, which stores what it holds. The list is still empty
  // for the first name only, so Arnaud alone is extracted.
  for (const char* nom : {"Arnaud", "Bertin", "Chabert"}) {
    TEleve& el = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(el);
    el.Nom = nom;
    el.EstExtrait = eleves.empty();
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    eleves.push_back(WinEleve::Unite().NumeroCourant());
  }
  // Counted before the two are created, since the school may already have some; the MEF total
  // below is built the same way with three.
  const std::int32_t poles = static_cast<std::int32_t>(WinPoleDisciplinaire::Unite().Nombre()) + 2;
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Sciences"));
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Lettres"));
  const std::int32_t mefs = static_cast<std::int32_t>(WinMEF::Unite().Nombre()) + 3;
  for (const char* code : {"10110", "10210", "10310"})
    ASSERT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
  // The session starts 14 days after the first day of the school year and ends 7 days later, so
  // its dates follow the year of the test school.
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee + 14;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 1", debut, debut + 7));
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t cours = WinConseilDeClasse::CreerCoursDeConseil();
    ASSERT_NE(cours, 0u);
    ASSERT_TRUE(WinConseilDeClasse::CreerConseil(session, cours));
    // The flag is set in the buffer right after CreerConseil, while the new council is still the
    // current record; Modifier then stores it. Only the first of the two is extracted.
    WinConseilDeClasse::Unite().Tampon()->EstExtrait = i == 0;
    ASSERT_TRUE(Xi::Modifier(WinConseilDeClasse::Unite().Handle()));
  }
  const std::uint32_t simple = e.Cours(e.Francais, 2, AB, {{U::GenreProfesseur, e.Dupont}});
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB, {{U::GenreClasse, e.c6A}});
  const std::uint32_t fils = e.Cours(e.Maths, 2, AB, {{U::GenreProfesseur, e.Martin}});
  EcoleGrilles::Filiation(pere, {{fils, 0}});
  void* cours = WinCours::Unite().Handle();
  // All flags are cleared first, then the parent and its child are extracted. The expected
  // extraction is still 1, because a child course is not counted beside its parent.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(cours); ++r)
    ExtraireDans<TCours>(cours, Xi::NumeroAuRang(cours, r, 0), &TCours::EstExtrait, false);
  ExtraireDans<TCours>(cours, pere, &TCours::EstExtrait, true);
  ExtraireDans<TCours>(cours, fils, &TCours::EstExtrait, true);
  const std::int32_t enseignement =
      static_cast<std::int32_t>(WinCours::NombreCoursSimplesEtPeres());
  // The simple course and the parent are at least two, which keeps the total apart from the
  // extraction's 1.
  ASSERT_GE(enseignement, 2);
  void* matieres = WinMatiere::Unite().Handle();
  const std::int32_t matieresSaufDefaut =
      static_cast<std::int32_t>(Xi::NombreArticles(matieres)) - 1;
  // Only the subject at rank 2 is extracted. Rank 1 is the default subject, which is not counted.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(matieres); ++r)
    ExtraireDans<TMatiere>(matieres, Xi::NumeroAuRang(matieres, r, 0), &TMatiere::EstExtraite,
                           r == 2);
  Extraire<TSalle>(U::GenreSalle, e.s101, &TSalle::EstExtraite, false);
  Extraire<TSalle>(U::GenreSalle, e.s102, &TSalle::EstExtraite, false);
  const std::int32_t salles = static_cast<std::int32_t>(SallesDeLaListe().size());

  struct Cas {
    const char* nom;
    std::uint8_t groupe, onglet, numero, genreListe, genre;
    bool planning, planningCours, actualisee;
    std::uint32_t selectionnes;           // items of the current list kind
    std::array<std::int32_t, 3> nombres;  // selection, extraction, all
    std::array<bool, 3> rien;
    std::uint8_t choixDepart, choixParDefaut;
  };
  const bool f = false, t = true;
  // Cases 2 and 4 share list kind 8 and differ by their source: the MEF tab takes the 5 rows of
  // the list window, the other display takes the whole table. Case 6 counts 1 selected with an
  // empty list selection, because councils have a selection of their own. The three room cases
  // with no extraction count alike, yet a planning of courses is never told it has nothing to
  // print. Poles, the actualised week and the last display keep the choice they start with.
  const Cas cas[] = {
      {"1 the disciplinary poles",
       3,
       1,
       6,
       14,
       0,
       f,
       f,
       f,
       1,
       {1, poles, poles},
       {f, f, f},
       U::ChoixExtraction,
       U::ChoixExtraction},
      {"2 the MEF tab: the list window's rows",
       1,
       2,
       1,
       8,
       255,
       f,
       f,
       f,
       2,
       {2, 5, 5},
       {f, f, f},
       U::ChoixTout,
       U::ChoixTout},
      {"3 the students tab, none selected: the extraction",
       3,
       3,
       1,
       4,
       255,
       f,
       f,
       f,
       0,
       {0, 1, 3},
       {f, f, f},
       U::ChoixTout,
       U::ChoixExtraction},
      {"3 the students tab, one selected",
       3,
       3,
       1,
       4,
       255,
       f,
       f,
       f,
       1,
       {1, 1, 3},
       {f, f, f},
       U::ChoixTout,
       U::ChoixSelection},
      {"4 a MEF list elsewhere",
       5,
       0,
       1,
       8,
       255,
       f,
       f,
       f,
       1,
       {1, mefs, mefs},
       {f, f, f},
       U::ChoixTout,
       U::ChoixTout},
      {"5 the subjects, the default one left out",
       3,
       0,
       1,
       1,
       255,
       f,
       f,
       f,
       0,
       {0, 1, matieresSaufDefaut},
       {f, f, f},
       U::ChoixTout,
       U::ChoixExtraction},
      {"6 the councils of the session",
       7,
       0,
       1,
       10,
       255,
       f,
       f,
       f,
       0,
       {1, 1, 2},
       {f, f, f},
       U::ChoixSelection,
       U::ChoixTout},
      {"7 a rooms list, nothing extracted: all",
       3,
       5,
       1,
       6,
       U::GenreSalle,
       f,
       f,
       f,
       0,
       {0, 0, salles},
       {t, t, f},
       U::ChoixSelection,
       U::ChoixTout},
      {"7 the planning display of rooms",
       3,
       5,
       5,
       0,
       U::GenreSalle,
       t,
       f,
       f,
       0,
       {0, 0, salles},
       {t, t, f},
       U::ChoixSelection,
       U::ChoixTout},
      {"7 a planning of courses always prints",
       3,
       5,
       5,
       0,
       U::GenreSalle,
       t,
       t,
       f,
       0,
       {0, 0, salles},
       {f, f, f},
       U::ChoixSelection,
       U::ChoixTout},
      {"7 the actualised week",
       6,
       0,
       1,
       0,
       U::GenreSalle,
       f,
       f,
       t,
       0,
       {0, 0, salles},
       {f, f, f},
       U::ChoixExtraction,
       U::ChoixExtraction},
      {"8 the courses, none selected: the extraction",
       3,
       6,
       1,
       7,
       255,
       f,
       f,
       f,
       0,
       {0, 1, enseignement},
       {f, f, f},
       U::ChoixTout,
       U::ChoixExtraction},
      {"9 another display",
       3,
       6,
       2,
       9,
       255,
       f,
       f,
       f,
       0,
       {0, 0, 0},
       {f, f, f},
       U::ChoixExtraction,
       U::ChoixExtraction},
  };
  const auto listeSalles = U::Services.InitialiserListeSalles;
  U::Services.InitialiserListeSalles = [](std::uint16_t) { return SallesDeLaListe(); };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Built anew on each turn, so its destructor puts the former display back before the next
    // case. It covers only the composition, the genre, the group and the list selection; the
    // globals set below are reset after the loop.
    Affichage a(c.genreListe, c.genre, c.groupe, c.selectionnes);
    WinAffichage::OngletCourant = c.onglet;
    WinAffichage::NumeroAffichageCourant = c.numero;
    WinAffichage::EtatAffichages.Planning = c.planning;
    WinAffichage::EtatAffichages.PlanningModeCours = c.planningCours;
    U::SemaineActualisee = c.actualisee;
    // Set for each case, not only for the councils, so the other displays also show that they do
    // not count it.
    WinAffConseilDeClasse::ConseilsSelectionnes() = {
        WinConseilDeClasse::ListeConseilsDeSession(session)[0]};
    // The MEF tab's window shows five of its rows.
    TCompositionAffichage* composition = WinAffichage::CompositionCourante();
    // The window is given to each display, so those that expect another count show that they do
    // not read its rows.
    composition->Liste = std::make_shared<ListeDeLignes>(5);
    for (std::uint8_t choix = 0; choix < 3; ++choix) {
      EXPECT_EQ(U::NombreRessourcesAImprimer(choix), c.nombres[choix]) << int(choix);
      U::ChoixRessourcesImprimees = choix;
      EXPECT_EQ(U::RienAImprimer(), c.rien[choix]) << int(choix);
    }
    U::ChoixRessourcesImprimees = c.choixDepart;
    U::ChoisirSelectionParDefaut();
    EXPECT_EQ(U::ChoixRessourcesImprimees, c.choixParDefaut);
    composition->Liste = nullptr;
  }
  // The courses list's selection is the program-wide one.
  {
    Affichage a(7, 255, 3, 0);
    WinAffichage::OngletCourant = 6;
    TSelectionCours& selection = WinRubri::SelectionCourante();
    // The display above is built with no item selected in list kind 7, yet the count becomes 1: it
    // comes from this selection. Since it belongs to the whole program, it is emptied again before
    // the block ends.
    WinRubri::AjouterCoursASelection(simple, false, selection, AnneeEntiere);
    EXPECT_EQ(U::NombreRessourcesAImprimer(U::ChoixSelection), 1);
    U::ChoisirSelectionParDefaut();
    EXPECT_EQ(U::ChoixRessourcesImprimees, U::ChoixSelection);
    WinRubri::ReinitialiserSelection(selection);
  }
  // Affichage does not look after these, so they are put back by hand to the neutral values for
  // the tests that follow.
  WinAffichage::OngletCourant = 255;
  WinAffichage::NumeroAffichageCourant = 0;
  WinAffichage::EtatAffichages.Planning = WinAffichage::EtatAffichages.PlanningModeCours = false;
  U::SemaineActualisee = false;
  WinAffConseilDeClasse::ConseilsSelectionnes().clear();
  U::ChoixRessourcesImprimees = U::ChoixSelection;
  U::Services.InitialiserListeSalles = listeSalles;
}

TEST(WinPrUtlImpression, ASubjectsTableOfTheDefaultSubjectAloneHasNothingToPrint) {
  EcoleGrilles e;
  void* matieres = WinMatiere::Unite().Handle();
  // Every subject but the first (the default one) deleted.
  std::vector<std::uint32_t> numeros;
  // The numbers are gathered before anything is deleted, because a deletion shifts the ranks of
  // the records behind it.
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(matieres); ++r)
    numeros.push_back(Xi::NumeroAuRang(matieres, r, 0));
  ASSERT_GE(numeros.size(), 2u);
  // Starts at 1 to keep the first number, the default subject. The table then holds one record and
  // the count is 1 - 1 = 0.
  for (std::size_t i = 1; i < numeros.size(); ++i) {
    ASSERT_TRUE(Xi::AllerA(matieres, numeros[i]));
    ASSERT_TRUE(Xi::Supprimer(matieres));
  }
  Affichage a(1, 255, 3, 0);
  EXPECT_EQ(U::NombreRessourcesAImprimer(U::ChoixTout), 0);
  U::ChoixRessourcesImprimees = U::ChoixTout;
  // With other subjects in the table the same display answers false, even for a choice that counts
  // 0; here nothing but the default is left, and it answers true.
  EXPECT_TRUE(U::RienAImprimer());
  U::ChoixRessourcesImprimees = U::ChoixSelection;
}

TEST(WinPrUtlImpression, ThePreviewWindowsButtons) {
  Travail r;
  struct Cas {
    const char* nom;
    unsigned zoom;
    bool interdit;
    int x, y, renvoi;
    bool liste, planning, derniere;
    bool visible, diminuer, grandir;
  };
  // The zoom goes from 10 to 200, and the button that would pass a limit is off: at 10 no zoom
  // out, at 200 no zoom in. The buttons are hidden when zooming is forbidden, or when four things
  // meet: a single timetable on the sheet, a reference number other than 0, the list of
  // references, and a display that is not the planning. The last three cases each break one of
  // these and the buttons come back. Hiding them does not change which are active.
  const Cas cas[] = {
      {"zoom 10: no zoom out", 10, false, 1, 1, 0, false, false, false, true, false, true},
      {"zoom 200: no zoom in", 200, false, 1, 1, 0, false, false, false, true, true, false},
      {"between", 100, false, 1, 1, 0, false, false, true, true, true, true},
      {"forbidden", 100, true, 2, 2, 0, false, false, false, false, true, true},
      {"one timetable and a numbered reference", 100, false, 1, 1, 3, true, false, false, false,
       true, true},
      {"the same on the planning display", 100, false, 1, 1, 3, true, true, false, true, true,
       true},
      {"a reference, no list", 100, false, 1, 1, 3, false, false, false, true, true, true},
      {"a reference on a sheet of two", 100, false, 2, 1, 3, true, false, false, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ZemCanvasDestination().SetZoom(c.zoom);
    U::ZoomApercuInterdit = c.interdit;
    U::NombreX = c.x;
    U::NombreY = c.y;
    U::NumeroRenvoi = c.renvoi;
    U::AvecListeRenvois = c.liste;
    const bool planning = c.planning;
    WinAffichage::EtatAffichages.Planning = planning;
    // The state is worked out from the globals set above; only the last-page mark is passed in and
    // comes back as given.
    const U::TEtatApercu e = U::EtatApercu(c.derniere);
    EXPECT_EQ(e.DernierePage, c.derniere);
    EXPECT_EQ(e.ZoomVisible, c.visible);
    EXPECT_EQ(e.DiminuerActif, c.diminuer);
    EXPECT_EQ(e.GrandirActif, c.grandir);
  }
  WinAffichage::EtatAffichages.Planning = false;
}

// A preview window that records what it is shown and closes at a page.
class ApercuDeTest final : public U::TApercuPage {
 public:
  // The records are references to the test's vectors because a run makes several windows: what
  // each was shown must outlive it. The vectors must therefore live longer than the run.
  ApercuDeTest(std::vector<U::TEtatApercu>& montres, std::vector<QRgb>& pixels, int fermerA)
      : montres_(montres), pixels_(pixels), fermerA_(fermerA) {}
  QImage& Image() override { return image_; }
  // Gives a fixed box of 400 by 300, so the preview does not depend on a real window or screen.
  bool Boite(std::int32_t& l, std::int32_t& h) const override {
    l = 400;
    h = 300;
    return true;
  }
  void Afficher(const U::TEtatApercu& e) override {
    montres_.push_back(e);
    pixels_.push_back(image_.pixel(image_.width() / 2, image_.height() / 2));
    // The page just shown is already in montres, so the count starts at 1 and a fermerA of 0 never
    // closes. Closing is only this flag: the run reads it, and the loop that draws the pages goes
    // on to its end.
    if (static_cast<int>(montres_.size()) == fermerA_) U::ContinuerApercu = false;
  }

 private:
  QImage image_;
  std::vector<U::TEtatApercu>& montres_;
  std::vector<QRgb>& pixels_;
  int fermerA_;
};

// Five pages: each fills a rectangle over the whole page.
void CinqPages() {
  U::DebuterImpression();
  std::int32_t page = 0;
  for (int i = 0; i < 5; ++i) {
    TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
    c.BrushClear = false;
    c.BrushColor = 0;
    const std::int32_t w = ZemPrinter().GetPageWidth(), h = ZemPrinter().GetPageHeight();
    // Page i blackens its own fifth of the sheet's width.
    ZemCanvasDestination().FillRect(QRect(i * w / 5, 0, w / 5, h));
    U::EcrireEntetePage(page);
    U::PageSuivante(page, i == 4);
  }
  U::TerminerImpression(false, false);
}

TEST(WinPrUtlImpression, EachPageIsShownUntilTheUserCloses) {
  struct Cas {
    const char* nom;
    int fermerA;
    int montrees;
  };
  // Closing at 0 means never, so the five pages are shown. Closing at page 2 shows two, although
  // CinqPages still draws the other three.
  const Cas cas[] = {{"next to the end", 0, 5}, {"closed on page 2", 2, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Travail r;
    std::vector<U::TEtatApercu> montres;
    std::vector<QRgb> pixels;
    int fenetres = 0;
    // Counts each window the run asks for. The captured locals belong to this turn of the loop,
    // and the Travail of the same turn takes the hook away.
    U::Services.CreerApercu = [&]() -> std::unique_ptr<U::TApercuPage> {
      ++fenetres;
      return std::make_unique<ApercuDeTest>(montres, pixels, c.fermerA);
    };
    CinqPages();
    ASSERT_EQ(static_cast<int>(montres.size()), c.montrees);
    // The mark belongs to the fifth page alone, so when the user closes on page 2 no page shown
    // carries it.
    for (int i = 0; i < c.montrees; ++i)
      EXPECT_EQ(montres[static_cast<std::size_t>(i)].DernierePage, i == 4) << i;
    // The middle of the sheet is page 3's: only its preview shows it black.
    if (c.montrees == 5) {
      // The centre lies in the third band, from 2w / 5 to 3w / 5. Black on page 4 or 5 would mean
      // that the picture was not wiped after page 3.
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QColor(pixels[static_cast<std::size_t>(i)]).lightness() < 50, i == 2) << i;
    }
    // The run creates one window more than it shows pages: 6 for five pages, 3 when closed on page
    // 2. At the end no window is left and the canvas no longer points to a window's picture.
    EXPECT_EQ(fenetres, c.montrees + 1);
    EXPECT_EQ(U::ApercuCourant(), nullptr);
    EXPECT_EQ(ZemCanvasDestination().Image(), nullptr);
  }
}

TEST(WinPrUtlImpression, ExportedPagesAreHandedOverEachStartingWhite) {
  Travail r;
  U::ExporterPages = true;
  // Larger than the page at 1:1 on either side: nothing left of a page may
  // show on the next.
  const std::int32_t w = ZemPrinter().GetPageWidth();
  U::TailleImagePage = QSize(w + 500, 3000);
  U::GenreImprime = U::GenreClasse;
  U::RessourceImprimee = 7;
  // The pages are those of the period of record 3.
  U::CreerPeriodesImprimees();
  U::TPeriodeImprimee periode{};
  // The buffer is filled before Inserer stores it, and the run must then stand on that record. It
  // has rank 1 but carries period 3, so the two cannot be confused in the result.
  periode.Semaines = AnneeEntiere;
  periode.Periode = 3;
  *U::TablePeriodesImprimees = periode;
  ASSERT_TRUE(Xi::Inserer(U::TablePeriodesImprimees));
  ASSERT_TRUE(U::AllerALaPeriodeImprimee(1));
  std::vector<U::TPageExportee> pages;
  std::vector<std::vector<bool>> noirs;
  U::Services.EnregistrerImagePage = [&](const QImage& image, const U::TPageExportee& p) {
    pages.push_back(p);
    EXPECT_EQ(image.size(), QSize(w + 500, 3000));
    std::vector<bool> n;
    // Samples one pixel per band, 10 pixels in from its left edge, on row 2900, near the bottom of
    // the 3000-pixel picture. Together the five answers tell which bands are black on that page.
    for (int i = 0; i < 5; ++i) n.push_back(QColor(image.pixel(i * w / 5 + 10, 2900)).lightness() < 50);
    noirs.push_back(n);
  };
  int fenetres = 0;
  // This hook must never be called during an export. It counts its calls so that the end of the
  // test can check for 0.
  U::Services.CreerApercu = [&]() -> std::unique_ptr<U::TApercuPage> {
    ++fenetres;
    return nullptr;
  };
  CinqPages();
  ASSERT_EQ(pages.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pages[static_cast<std::size_t>(i)].Page, i + 1);
    EXPECT_EQ(pages[static_cast<std::size_t>(i)].Genre, U::GenreClasse);
    EXPECT_EQ(pages[static_cast<std::size_t>(i)].Ressource, 7);
    EXPECT_EQ(pages[static_cast<std::size_t>(i)].Periode, 3u);
    // Page i must be black in band i and nowhere else, which proves both that it was drawn and
    // that the page before it was wiped.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(noirs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], i == j) << j;
  }
  EXPECT_EQ(fenetres, 0) << "no window on the picture road";
  U::LibererPeriodesImprimees();
}

TEST(WinPrUtlImpression, OnThePrinterTheRunIsOneJobOfItsPages) {
  Travail r;
  // Comes after the Travail, whose constructor sets this to false.
  ZemCanvasDestination().SetSurImprimante(true);
  U::DebuterImpression();
  EXPECT_TRUE(ZemPrinter().Printing);
  std::int32_t page = 0;
  for (int i = 0; i < 3; ++i) {
    U::EcrireEntetePage(page);
    U::PageSuivante(page, i == 2);
  }
  // The page number after the run is the number of headings written, three here.
  EXPECT_EQ(page, 3);
  U::TerminerImpression(true, false);
  EXPECT_FALSE(ZemPrinter().Printing);
  // A run that drew nothing closes its job all the same.
  U::DebuterImpression();
  U::TerminerImpression(false, false);
  EXPECT_FALSE(ZemPrinter().Printing);
  // The Travail's destructor does not reset this setting, so the test puts it back itself.
  ZemCanvasDestination().SetSurImprimante(false);
}

}  // namespace
}  // namespace zem::tests
