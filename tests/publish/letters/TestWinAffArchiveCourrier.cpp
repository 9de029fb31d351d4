// The rows of the archive of the letters sent, on the mail merge's small
// school: one row per letter of the kind and period, the end day counted
// whole; for students the totals by class and by student, two students of
// one surname apart; a letter whose template is gone, a student without a
// class.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "PublipostageDeTest.h"
#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;

class ArchiveCourrier : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    A::Initialiser();
    // Each call overwrites modele_, so it ends as the number of the last template visited. Any
    // existing template will do for these tests.
    WinLettreType::ParcourirLettresType(0, [this] {
      modele_ = WinLettreType::Unite().NumeroCourant();
      return true;
    });
    // Zero must stay distinct from a real template, because a later test passes 0 for a letter
    // whose template is gone.
    ASSERT_NE(modele_, 0u);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the archive table goes before the base fixture is torn down.
    A::DetruireTableArchive();
    PublipostageDeTest::TearDown();
  }
  // Every letter gets the same file name, which is harmless while no test using this helper
  // touches the files. A failed ASSERT here leaves only the helper, so the calling test runs on.
  void Lettre(std::uint8_t genre, std::uint32_t ressource, TDateTime date, std::uint32_t modele) {
    ASSERT_TRUE(CE::CreerCourrierEnvoye(genre, CE::CategorieDivers, ressource, date, "",
                                        "00000001.ACE", modele));
  }
  // The rows in the grouped order: level, class, surname and first name,
  // count.
  using Ligne = std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>;
  static std::vector<Ligne> Lignes() {
    std::vector<Ligne> l;
    // The table pointer doubles as its current row: Premier and Suivant move it along the index,
    // and the fields must be copied before the next move. Without a table the list is empty.
    TLigneArchive* t = A::TableArchive();
    if (!t) return l;
    for (bool encore = Xi::Premier(t, A::IndexGroupes); encore;
         encore = Xi::Suivant(t, A::IndexGroupes))
      l.emplace_back(t->Niveau, t->Classe.str(), t->Destinataire.str(), t->Cumul);
    return l;
  }
  std::uint32_t modele_ = 0;
};

// Two students share the surname Abel in one class, so totals keyed on the surname alone would
// merge Ana's two letters with Léo's one.
TEST_F(ArchiveCourrier, AStudentsLettersAreCountedByClassAndByStudent) {
  const std::string c0 = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
  const std::string c1 = WinClasse::Unite().Vue().Si(classes_[1])->Nom.str();
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t leo = Eleve("Abel", "Léo", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  // Class number 0 stands for no class; the letter must still be counted, under a label of its
  // own.
  const std::uint32_t sans = Eleve("Zola", "Zoé", 0);
  const TDateTime jour = EncodeDate(2025, 11, 3);
  Lettre(CE::GenreEleve, ana, jour + 0.4, modele_);
  Lettre(CE::GenreEleve, ana, jour + 1 + 17.0 / 24, modele_);  // 17:00 on the end day
  Lettre(CE::GenreEleve, leo, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, tom, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, sans, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, tom, jour + 2.01, modele_);            // the day after: left out
  Lettre(CE::GenreProfesseur, profs_[0], jour + 0.5, modele_);  // another kind
  // The end bound is 06:00 on the second day, yet Ana's letter of 17:00 that day counts because
  // the whole day is taken. Tom's at jour + 2.01 falls on the third day and is left out.
  A::RemplirTableArchive(CE::GenreEleve, jour, jour + 1 + 0.25);
  // The label is fetched through the translation, so the expectation holds whatever its wording.
  const std::string sansClasse = Traduction::Traduire("WinAffArchiveCourrierSansClasse");
  // Each class gives a level 1 total, then each student a level 2 total followed by his letters at
  // level 3. A letter counts 1, so Ana's 2 and Léo's 1 add up to the 3 of their class.
  std::vector<Ligne> attendu = {
      {1, c0, "", 3},         {2, c0, "Abel Ana", 2},         {3, c0, "Abel Ana", 1},
      {3, c0, "Abel Ana", 1}, {2, c0, "Abel Léo", 1},         {3, c0, "Abel Léo", 1},
      {1, c1, "", 1},         {2, c1, "Petit Tom", 1},        {3, c1, "Petit Tom", 1},
      {1, sansClasse, "", 1}, {2, sansClasse, "Zola Zoé", 1}, {3, sansClasse, "Zola Zoé", 1},
  };
  std::sort(attendu.begin(), attendu.end(),
            [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
  std::vector<Ligne> lignes = Lignes();
  // A stable sort by class alone keeps the index's order inside each class, so the comparison
  // still checks that a student's letters come right after his total. The order of the classes
  // between themselves is not checked here.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
  EXPECT_EQ(lignes, attendu);
}

TEST_F(ArchiveCourrier, ALetterWhoseTemplateIsGoneSaysSoAndGuardiansHaveNoTotals) {
  const std::uint32_t petit = Responsable("Petit", "Anne", madame_);
  const TDateTime jour = EncodeDate(2025, 11, 3);
  Lettre(CE::GenreResponsable, petit, jour + 0.5, modele_);
  // Template 0 matches no record, which makes this the letter whose template is gone.
  Lettre(CE::GenreResponsable, petit, jour + 0.6, 0);
  // The same day as both bounds still takes in the letters of 12:00 and later, since the end day
  // counts whole. The last two arguments are sort keys, and the first is read back below as given.
  A::RemplirTableArchive(CE::GenreResponsable, jour, jour, "Nom", "Date");
  TLigneArchive* t = A::TableArchive();
  ASSERT_NE(t, nullptr);
  std::vector<std::string> modeles;
  for (bool encore = Xi::Premier(t, A::IndexCourrier); encore;
       encore = Xi::Suivant(t, A::IndexCourrier)) {
    // Every row met must be a letter: for guardians no total is added, and the class stays empty.
    EXPECT_EQ(t->Niveau, A::NiveauCourrier);
    EXPECT_EQ(t->Destinataire.str(), "Petit Anne") << "the guardians' first sort key";
    EXPECT_TRUE(t->Classe.str().empty());
    EXPECT_EQ(t->CleTri1.str(), "Nom");
    EXPECT_EQ(t->NomFichier.str(), "00000001.ACE");
    modeles.push_back(t->LibelleModele.str());
  }
  // Both letters must be listed; losing the one without a template would be a silent gap in the
  // archive.
  ASSERT_EQ(modeles.size(), 2u);
  // The letter of jour + 0.5 is expected before that of jour + 0.6, so the real template's label
  // comes first.
  EXPECT_EQ(modeles[0], WinLettreType::Unite().Valeur(modele_, &TLettreType::Libelle));
  EXPECT_EQ(modeles[1], Traduction::Traduire("WinAffArchiveCourrierLettreTypeSupprimee"));
}

// The shown rows of a level, in the list's order: level, class, addressee,
// count.
std::vector<std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>> Visibles(
    std::uint32_t niveau) {
  std::vector<std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>> v;
  const TLigneArchive* t = A::TableArchive();
  // Ranks start at 1 and run over the shown rows only, so AppliquerNiveau must have been called
  // before.
  for (std::uint32_t rang = 1; rang <= A::NombreVisibles(); ++rang) {
    const std::uint32_t n = A::NumeroDuRang(niveau, rang);
    // Checks at every rank that the two conversions undo each other, so each test that lists rows
    // also covers the way back from a row to its place.
    EXPECT_EQ(A::RangDuNumero(niveau, n), rang);
    const auto& l = *static_cast<const TLigneArchive*>(Xi::Article(t, n));
    // A class's total has no addressee of its own, so the field is blanked and the expected lists
    // can state "" for it.
    v.emplace_back(l.Niveau, l.Classe.str(), l.Niveau == 1 ? std::string() : l.Destinataire.str(),
                   l.Cumul);
  }
  return v;
}

// Starts each test from a filled table: three letters for the first class (Ana two, Léo one) and
// one for the second, all on one day. The tests only have to choose a level.
class NiveauxArchive : public ArchiveCourrier {
 protected:
  void SetUp() override {
    ArchiveCourrier::SetUp();
    c0_ = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
    c1_ = WinClasse::Unite().Vue().Si(classes_[1])->Nom.str();
    const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
    const std::uint32_t leo = Eleve("Abel", "Léo", classes_[0]);
    const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
    const std::pair<std::uint32_t, double> lettres[] = {
        {ana, 0.4}, {ana, 0.5}, {leo, 0.6}, {tom, 0.3}};
    int n = 0;
    // The counter gives each letter its own file name, from 00000001.ACO to 00000004.ACO, so that
    // deleting one letter's file can't touch another's.
    for (const auto& [eleve, heure] : lettres)
      ASSERT_TRUE(CE::CreerCourrierEnvoye(CE::GenreEleve, CE::CategorieDivers, eleve, jour_ + heure,
                                          "", "0000000" + std::to_string(++n) + ".ACO", modele_));
    A::RemplirTableArchive(CE::GenreEleve, jour_, jour_);
  }
  // The row of a total: its class and addressee (empty for a class's).
  static std::uint32_t Total(const std::string& classe, const std::string& destinataire) {
    TLigneArchive* t = A::TableArchive();
    // An empty addressee asks for the class's own total, recognised by level 1; otherwise the
    // student's full name must match. Letters are skipped because they carry the same class and
    // name as their totals. Returns 0 when nothing matches.
    for (bool encore = Xi::Premier(t, 0); encore; encore = Xi::Suivant(t, 0))
      if (!t->EstCourrier && t->Classe.str() == classe &&
          (destinataire.empty() ? t->Niveau == 1 : t->Destinataire.str() == destinataire))
        return Xi::NumeroCourant(t);
    return 0;
  }
  // Initialised with the object, hence before SetUp uses it to date the letters.
  const TDateTime jour_ = EncodeDate(2025, 11, 3);
  std::string c0_, c1_;
};

TEST_F(NiveauxArchive, EachLevelShowsItsRowsInTheGroupedOrder) {
  using V = std::vector<std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>>;
  A::AppliquerNiveau(1);
  EXPECT_EQ(Visibles(1), (V{{1, c0_, "", 3}, {1, c1_, "", 1}}));
  A::AppliquerNiveau(2);
  EXPECT_EQ(Visibles(2), (V{{1, c0_, "", 3},
                            {2, c0_, "Abel Ana", 2},
                            {2, c0_, "Abel Léo", 1},
                            {1, c1_, "", 1},
                            {2, c1_, "Petit Tom", 1}}));
  A::AppliquerNiveau(3);
  // Two classes, three students and four letters make nine rows.
  EXPECT_EQ(A::NombreVisibles(), 9u);
  // Level 0: the letters alone.
  A::AppliquerNiveau(0);
  EXPECT_EQ(A::NombreVisibles(), 4u);
  for (std::uint32_t rang = 1; rang <= 4; ++rang) {
    const std::uint32_t n = A::NumeroDuRang(0, rang);
    EXPECT_TRUE(static_cast<const TLigneArchive*>(Xi::Article(A::TableArchive(), n))->EstCourrier);
  }
  // A rank past the last shown row gives 0, the number that means no row.
  EXPECT_EQ(A::NumeroDuRang(0, 5), 0u);
}

TEST_F(NiveauxArchive, AClassExpandsToItsStudentsCollapsedAndAStudentToHisLetters) {
  using V = std::vector<std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>>;
  A::AppliquerNiveau(1);
  // The level passed to Visibles below stays 1, the one applied, even when opened groups show
  // deeper rows. The students appear with their letters still hidden.
  A::BasculerGroupe(Total(c0_, ""));
  EXPECT_EQ(
      Visibles(1),
      (V{{1, c0_, "", 3}, {2, c0_, "Abel Ana", 2}, {2, c0_, "Abel Léo", 1}, {1, c1_, "", 1}}));
  // Léo's letters only, though Ana has his surname.
  A::BasculerGroupe(Total(c0_, "Abel Léo"));
  EXPECT_EQ(Visibles(1), (V{{1, c0_, "", 3},
                            {2, c0_, "Abel Ana", 2},
                            {2, c0_, "Abel Léo", 1},
                            {3, c0_, "Abel Léo", 1},
                            {1, c1_, "", 1}}));
  // The class collapsed hides them all; expanded again, Léo's stay shown.
  A::BasculerGroupe(Total(c0_, ""));
  // Léo's letter lies two levels down, so closing the class must hide it although his own group is
  // still open.
  EXPECT_EQ(Visibles(1), (V{{1, c0_, "", 3}, {1, c1_, "", 1}}));
  A::BasculerGroupe(Total(c0_, ""));
  // Five rows: two classes, Ana, Léo and Léo's one letter. Had reopening the class opened
  // everyone, Ana's two letters would make seven.
  EXPECT_EQ(Visibles(1).size(), 5u);
}

TEST_F(NiveauxArchive, TheSortKeysFollowTheKindsColumns) {
  A::AppliquerNiveau(0);
  // Students: the date, then the class.
  A::CalculerCleTri(1, CE::GenreEleve, A::NumeroColonne(CE::GenreEleve, "ColArcDateCourrier"));
  // The second key settles ties in the first. All four letters share one day, so here the class
  // alone separates Tom's letter from the others.
  A::CalculerCleTri(2, CE::GenreEleve, A::NumeroColonne(CE::GenreEleve, "ColArcClasse"));
  std::vector<std::string> noms;
  for (std::uint32_t rang = 1; rang <= A::NombreVisibles(); ++rang) {
    const auto& l = *static_cast<const TLigneArchive*>(
        Xi::Article(A::TableArchive(), A::NumeroDuRang(0, rang)));
    noms.push_back(l.Destinataire.str());
    // The date is written year first as yyyymmdd, so text order is date order, and the hour is
    // dropped: letters at 0.3 and 0.6 of the day get the same key.
    EXPECT_EQ(l.CleTri1.str(), "20251103");
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"Abel Ana", "Abel Ana", "Abel Léo", "Petit Tom"}));
  // By the addressee's name.
  A::CalculerCleTri(1, CE::GenreEleve, A::NumeroColonne(CE::GenreEleve, "ColArcEleve"));
  // The rank is looked up again after the key changed, since a new key can put another row first.
  const auto& premier =
      *static_cast<const TLigneArchive*>(Xi::Article(A::TableArchive(), A::NumeroDuRang(0, 1)));
  EXPECT_EQ(premier.CleTri1.str(), "Abel Ana");
  struct Cas {
    std::uint8_t genre;
    const char* colonne;
    const char* attendu;
  };
  // A loose row, never stored in the table: TexteDeTri works from the fields it is handed.
  TLigneArchive l{};
  l.Nom = "Durand";
  l.Prenom = "Paul";
  l.Classe = "3A";
  // The 0.7 of a day must vanish from the key, leaving 20250207.
  l.Date = EncodeDate(2025, 2, 7) + 0.7;
  l.LibelleModele = "Convocation";
  l.Categorie = 1;
  l.Destinataire = "Durand Paul";
  const Cas cas[] = {
      {CE::GenreEleve, "ColArcClasse", "3A"},
      {CE::GenreEleve, "ColArcEleve", "Durand Paul"},
      {CE::GenreEleve, "ColArcDateCourrier", "20250207"},
      {CE::GenreEleve, "ColArcLibelleModele", "Convocation"},
      {CE::GenreEleve, "ColArcGenreModele", "1"},
      {CE::GenreProfesseur, "ColArcProfesseur", "Durand Paul"},
      {CE::GenreProfesseur, "ColArcGenreModele", "1"},
      {CE::GenreResponsable, "ColArcDestinataire", "Durand Paul"},
      {CE::GenreResponsable, "ColArcDateCourrier", "20250207"},
  };
  // The column's number is looked up with the case's own kind, the same one given to TexteDeTri; a
  // number taken from another kind could designate a different column.
  for (const Cas& c : cas)
    EXPECT_EQ(A::TexteDeTri(l, c.genre, A::NumeroColonne(c.genre, c.colonne)), c.attendu)
        << c.colonne;
}

TEST_F(NiveauxArchive, DeletingALetterTakesItsFileItsRecordAndItsRowAndTheTotalsShrink) {
  namespace S = WinCourrierStructure;
  // The sent letters' folder has to exist before the file below is written into it.
  S::CreerRepertoires();
  // Ana's first letter, with a file of its own.
  TLigneArchive* t = A::TableArchive();
  // Two different numbers: rangee is the row in the archive table, envoye the record of the sent
  // letter behind it. Both are needed later, one to delete and one to check.
  std::uint32_t rangee = 0, envoye = 0;
  for (bool encore = Xi::Premier(t, A::IndexCourrier); encore;
       encore = Xi::Suivant(t, A::IndexCourrier))
    if (t->EstCourrier && t->Destinataire.str() == "Abel Ana") {
      rangee = Xi::NumeroCourant(t);
      envoye = t->NumeroCourrierEnvoye;
      break;
    }
  ASSERT_NE(rangee, 0u);
  // The path is built in ANSI and converted to UTF-8 only when handed to the file functions.
  const std::string fichier = S::DossierCourriersEnvoyes() + t->NomFichier.str();
  { std::ofstream(PagesDeCode::AnsiVersUtf8(fichier)) << "x"; }
  const std::uint32_t total = Total(c0_, "");
  // The class's total is passed along with the letter, as a selection may mix both. Only the
  // letter counts as deleted, hence 1.
  EXPECT_EQ(A::SupprimerCourriers({total, rangee}), 1u);
  EXPECT_FALSE(std::filesystem::exists(PagesDeCode::AnsiVersUtf8(fichier)));
  EXPECT_EQ(CE::Unite().Vue().Si(envoye), nullptr);
  // The table is filled afresh so that the totals are counted from the remaining records, then a
  // level is applied again before listing.
  A::RemplirTableArchive(CE::GenreEleve, jour_, jour_);
  A::AppliquerNiveau(2);
  using V = std::vector<std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>>;
  // The class drops from 3 to 2 and Ana from 2 to 1. Léo's 1 shows that selecting the class's
  // total did not delete the letters under it.
  EXPECT_EQ(Visibles(2), (V{{1, c0_, "", 2},
                            {2, c0_, "Abel Ana", 1},
                            {2, c0_, "Abel Léo", 1},
                            {1, c1_, "", 1},
                            {2, c1_, "Petit Tom", 1}}));
}

}  // namespace
}  // namespace zem::tests
