// The rows of subjects, teachers, groups, classes and rooms: what a file
// creates, what the check pass tells of each cell, what a second import
// does, and an import that does not run to its end.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

using namespace WinImpor;

// Every record of every built table, as its bytes.
using Photo = std::map<std::string, std::vector<std::vector<std::uint8_t>>>;
// Two photos compare equal when the same tables hold the same records, in the same order, with the
// same bytes. A test that takes one before and one after an import therefore sees a single changed
// field as well as an added or removed record.
Photo Photographier() {
  Photo p;
  for (TUniteTable* u : UniteTable::Unites()) {
    // A table that is raw or has no handle gets no entry at all, since its records cannot be read
    // through the handle below.
    if (u->Brute() || !u->Handle()) continue;
    // The entry is made before the walk, so a built table without records still counts in the
    // comparison: an empty table differs from one that is not built.
    auto& articles = p[u->Nom()];
    TGardePosition garde(*u);
    u->Parcourir(0, [&] {
      const auto* a = static_cast<const std::uint8_t*>(u->Handle());
      // The bytes are copied because the handle gives the current record, which changes as the
      // walk goes on. Returning false lets the walk go on to the next record.
      articles.emplace_back(a, a + u->Description().TailleArticle);
      return false;
    });
  }
  return p;
}

// Column c of a file feeds the field of import index Colonnes[c - 1].
enum : int {
  // subjects
  Code = 1, Libelle = 2,
  // teachers
  Civilite = 1, NomProf = 2, Prenom = 3, Apport = 4, Discipline = 5, MaxJour = 6, Statut = 7,
  // The numbers are import indexes, not places in the file, hence the jumps to 15, 26 and 32. With
  // the list {NomProf, Support}, column 1 of the file feeds field 2 and column 2 feeds field 32.
  Abreviation = 8, EMail = 9, Sms = 10, Tel1 = 15, Grade = 26, Support = 32,
  // groups and classes
  Numero = 1, Nom = 2, Effectif = 3, Niveau = 4, MaxClasse = 5, Principaux = 6,
  // rooms
  NomSalle = 1, Capacite = 2, Nombre = 3, Infos = 4,
};

// Common ground of the row tests. A test gives Importer a kind, the text of a file and its column
// list. With true as the fourth argument the run is the check pass, which fills the cell store
// that Message and CelluleImport read; without it the rows are written to the base. The helpers
// look up what the import made.
class LignesImport : public SurNouvelleBase {
 protected:
  // Every test also ends on a check of the tables themselves. It comes before the parent's
  // TearDown, so that it sees them as the test left them.
  void TearDown() override {
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }
  // The counters speak of the last run, not of the whole test: after a second import of the same
  // file they read 0.
  static std::int32_t Compte(TCompteur c) { return Compteurs()[static_cast<std::size_t>(c)]; }
  // The message of a stored cell (empty when none), its in-error and
  // ignored-row flags.
  static std::string Message(std::uint32_t ligne, std::uint32_t colonne) {
    return MessageCellule(ligne, colonne);
  }
  // Builds the expected text from two translation keys: first what happened to the cell or row,
  // then the reason.
  static std::string Deux(const char* consequence, const char* cause) {
    return DeuxLignes(consequence, cause);
  }
  // A corrected cell's message: the value kept, then why.
  static std::string Garde(const std::string& valeur, const char* cause) {
    // The value stands between « and » in the translated sentence, and the cause follows on a line
    // of its own. A check on this text thus also proves which value was kept, as "MATHEM" for a
    // code that was too long.
    return Format(Traduction::Traduire("WinImportFormatValeurGardee"), "« " + valeur + " »") +
           "\r\n" + Traduction::Traduire(cause);
  }
  // Gives the record number of the teacher, or 0 when no teacher has that name and first name. The
  // search moves the current record of the teachers' table, so a caller must not count on its
  // earlier position. Classe and Groupe work the same way on their tables.
  static std::uint32_t Professeur(const char* nom, const char* prenom) {
    return WinProfesseur::AllerAuProfesseurDeNom(nom, prenom) ? WinProfesseur::Unite().NumeroCourant()
                                                              : 0;
  }
  static std::uint32_t Classe(const char* nom) {
    return WinClasse::AllerALaClasseDeNom(nom) ? WinClasse::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Groupe(const char* nom) {
    return WinGroupe::AllerAuGroupeDeNom(nom) ? WinGroupe::Unite().NumeroCourant() : 0;
  }
  // The names of a group's components (classes, then parts).
  static std::vector<std::string> Composantes(std::uint32_t groupe) {
    std::vector<std::string> r;
    // A component is a kind and a number. The kind decides the table in which the number is looked
    // up, as a class and a part may bear the same number. Returning false goes on to the next
    // component.
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        groupe, [&](std::uint8_t genre, std::uint32_t n) {
          r.push_back(genre == WinRelationGroupeComposante::GenreClasse
                          ? WinClasse::NomClasse(n)
                          : WinPartieDeClasse::LibellePartieDeClasse(n, 0));
          return false;
        });
    return r;
  }
};

// Each run reads its cells with the settings as they stand at its start:
// the list separator changed after the check pass, the import pass of the
// same genre reads the principal teachers as a run started then reads them.
TEST_F(LignesImport, EachRunReadsItsCellsWithTheSettingsOfItsStart) {
  // The last cell is the one at stake: with "+" as separator it names two teachers, with "/" it
  // holds a single text.
  const std::string fichier = "1;4A;28;;;DUPONT Jean + MARTIN\n";
  const std::vector<int> colonnes = {Numero, Nom, Effectif, Niveau, MaxClasse, Principaux};
  auto& p = WinImportExport::ParametresImportExport();
  // Reads the principal teachers of 4A as names, because record numbers need not be the same in
  // two bases. A number of 0 means no teacher and gives an empty name.
  const auto principaux = [&] {
    const TClasse c =
        WinClasse::Unite().DeLArticle(Classe("4A"), [] { return *WinClasse::Unite().Tampon(); });
    const auto nom = [](std::uint32_t n) {
      return n == 0 ? std::string() : WinProfesseur::Unite().Valeur(n, &TProfesseur::Nom);
    };
    return std::vector<std::string>{nom(c.ProfPrincipal), nom(c.ProfPrincipal2)};
  };
  // Reference run: both passes read with "/", and what class 4A then holds is what the second half
  // must find again.
  p.SeparateurRessources = "/";
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes, true), 0);
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes), 0);
  const std::vector<std::string> attendus = principaux();
  // Starts again on a new base. An import leaves the fields of a class that is already there as
  // they are, so on the old base the second half would prove nothing.
  TearDown();
  SetUp();
  p.SeparateurRessources = "+";
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes, true), 0);
  // The setting changes between the two passes, after the check pass has read the cell with "+".
  p.SeparateurRessources = "/";
  // The reader is set up by hand and given genre_, the object that served the check pass. Anything
  // it had kept from the "+" run would show in the teachers found below.
  TZemFichierImport lecteur;
  lecteur.DefinirNomFichier(Fichier(fichier));
  lecteur.DefinirSeparateur(";");
  ASSERT_EQ(WinImpor::Importer(lecteur, *genre_, false, 0,
                               static_cast<std::int32_t>(colonnes.size())),
            0);
  EXPECT_EQ(principaux(), attendus);
  // Read with "+", the cell names two teachers.
  EXPECT_NE(attendus[1], "MARTIN");
  // The settings are shared by the whole program, so the separator goes back to its default for
  // the tests that follow.
  p.SeparateurRessources = "+";
}

TEST_F(LignesImport, SubjectRowsCreateSubjectsAndASecondImportNothing) {
  // Four rows, of which two have a label. "FR" has a code alone and the last row holds blanks, and
  // neither makes a subject, hence the count of 2 below.
  const std::string fichier = "MATHS;Mathématiques\n;Anglais\nFR;\n  ;  \n";
  const Photo avant = Photographier();
  ASSERT_EQ(Importer(TdMatieres, fichier, {Code, Libelle}, true), 0);
  EXPECT_EQ(Photographier(), avant) << "the check pass changes nothing";
  ASSERT_EQ(Importer(TdMatieres, fichier, {Code, Libelle}), 0);
  EXPECT_EQ(Compte(CompteurMatieres), 2);
  EXPECT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Mathématiques", "MATHS"));
  EXPECT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Anglais", ""))
      << "an empty cell of the code column gives no code";
  // The first number of the pair is the count told to the user at the end, here the two subjects
  // created.
  EXPECT_EQ(genre_->MessageFin(), (std::vector<std::pair<std::int32_t, int>>{{2, 1}}));

  // The second import finds both subjects by what the first one wrote. The photo shows that it
  // neither adds a record nor rewrites one.
  const Photo apres = Photographier();
  ASSERT_EQ(Importer(TdMatieres, fichier, {Code, Libelle}), 0);
  EXPECT_EQ(Compte(CompteurMatieres), 0);
  EXPECT_EQ(Photographier(), apres);

  // When no column feeds the code, it is taken from the first six characters of the label:
  // ESPAGNOL gives ESPAGN. A code column with an empty cell, as for Anglais above, gives an empty
  // code instead.
  ASSERT_EQ(Importer(TdMatieres, "ESPAGNOL\n", {Libelle}), 0);
  EXPECT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("ESPAGNOL", "ESPAGN"))
      << "no code column";
}

TEST_F(LignesImport, TheCheckPassStoresEachCellWithWhatIsWrongWithIt) {
  // One fault to a row: blanks around a label, a code of more than six characters, an empty label,
  // and a character that has to be replaced.
  const std::string fichier =
      "MATHS;  Math\xC3\xA9matiques ;x\n"
      "MATHEMATIQUES;Maths;y\n"
      "FR;;z\n"
      "\xF0\x9F\x98\x80;Emoji;w\n";
  // The 0 in the list leaves the third column without a field. Its cells are stored all the same,
  // marked as not imported and not as errors.
  ASSERT_EQ(Importer(TdMatieres, fichier, {Code, Libelle, 0}, true), 0);
  // Four rows of three cells, the empty label of row 3 and the column without a field included.
  EXPECT_EQ(NombreDeCellules(), 12u);
  EXPECT_EQ(DerniereLigneStockee(), 4u);
  EXPECT_EQ(ColonnesVues(), 3);
  const auto bien = CelluleImport(1, 1);
  ASSERT_TRUE(bien);
  EXPECT_FALSE(bien->EnErreur);
  EXPECT_EQ(bien->Texte.str(), "MATHS");
  EXPECT_EQ(Message(1, 1), "");
  // The blanks at both ends are dropped and the import goes on with the trimmed label, which the
  // message shows.
  EXPECT_EQ(Message(1, 2),
            Garde("Mathématiques", "WinImportErreurBlancsEnBoutDeChaine"));
  EXPECT_EQ(Message(2, 1), Garde("MATHEM", "WinImportErreurChampTropLong"));
  const auto nonImportee = CelluleImport(1, 3);
  ASSERT_TRUE(nonImportee);
  EXPECT_TRUE(nonImportee->ColonneNonImportee);
  EXPECT_FALSE(nonImportee->EnErreur);
  // A row without label: every cell of it marked, with the reason.
  for (std::uint32_t c = 1; c <= 3; ++c) {
    const auto cellule = CelluleImport(3, c);
    ASSERT_TRUE(cellule) << c;
    EXPECT_TRUE(cellule->LigneIgnoree);
    EXPECT_EQ(cellule->Message.str(),
              Deux("WinImportErreurLigneIgnoree", "FicImportErreurLigneIgnoreeMatiereVide"));
  }
  // Row 2 had its code cut but keeps its label, so a corrected cell does not make its row ignored.
  EXPECT_FALSE(CelluleImport(2, 2)->LigneIgnoree);
  EXPECT_EQ(Message(4, 1), Deux("WinImportErreurChampCorrige", "WinImportErreurCaractereRemplace"));
  // The four bytes of the emoji are one character and become a single "?". The store holds the
  // text after the replacement, not the bytes of the file.
  EXPECT_EQ(CelluleImport(4, 1)->Texte.str(), "?");
}

// A cell reads the same whatever was read before it: in the order of the
// lines and columns, backwards, by jumps, twice over, and after the store
// changed; a cell no line holds reads as none.
TEST_F(LignesImport, ACellReadsTheSameWhateverWasReadBeforeIt) {
  std::string fichier;
  for (int l = 1; l <= 40; ++l)
    fichier += l % 7 == 0 ? "SEULE\n" : "C" + std::to_string(l) + ";Libelle " + std::to_string(l) +
                                          (l % 5 == 0 ? ";x;y\n" : ";x\n");
  ASSERT_EQ(Importer(TdMatieres, fichier, {Code, Libelle, 0}, true), 0);
  const std::uint32_t lignes = DerniereLigneStockee() + 2, colonnes = 6;
  // A cell as the line gives it: its text, or none past the line's end.
  const auto attendue = [](std::uint32_t l, std::uint32_t c) -> std::optional<std::string> {
    if (l < 1 || l > 40 || c < 1) return std::nullopt;
    if (l % 7 == 0) return c == 1 ? std::optional<std::string>("SEULE") : std::nullopt;
    const std::vector<std::string> cellules = {"C" + std::to_string(l),
                                               "Libelle " + std::to_string(l), "x", "y"};
    if (c > (l % 5 == 0 ? 4u : 3u)) return std::nullopt;
    return cellules[c - 1];
  };
  const auto lire = [&](std::uint32_t l, std::uint32_t c) -> std::optional<std::string> {
    const auto cellule = CelluleImport(l, c);
    if (!cellule) return std::nullopt;
    // The cell must carry the place that was asked for. A cell left from an earlier read would be
    // noticed here even if its text happened to be the same.
    EXPECT_EQ(cellule->Ligne, l);
    EXPECT_EQ(cellule->Colonne, c);
    return cellule->Texte.str();
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> enOrdre;
  for (std::uint32_t l = 0; l <= lignes; ++l)
    for (std::uint32_t c = 0; c <= colonnes; ++c) enOrdre.emplace_back(l, c);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> aRebours(enOrdre.rbegin(), enOrdre.rend());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parSauts, deuxFois;
  for (std::size_t i = 0; i < enOrdre.size(); ++i)
    parSauts.push_back(enOrdre[(i * 37) % enOrdre.size()]);
  for (const auto& lc : enOrdre) {
    // The same place twice running, to try a read that could be answered from the one just before.
    deuxFois.push_back(lc);
    deuxFois.push_back(lc);
  }
  // The orders run one after the other on one store, so each starts from whatever the previous one
  // read last. The first order comes back at the end for that reason.
  const struct {
    const char* nom;
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ordre;
  } lectures[] = {{"in order", enOrdre},  {"backwards", aRebours},   {"by jumps", parSauts},
                  {"twice over", deuxFois}, {"in order again", enOrdre}};
  for (const auto& lecture : lectures)
    for (const auto& [l, c] : lecture.ordre)
      ASSERT_EQ(lire(l, c), attendue(l, c)) << lecture.nom << ", line " << l << ", column " << c;
  // The store changed between two reads of the same line.
  ASSERT_EQ(lire(3, 1), attendue(3, 1));
  SignalerLigneIgnoree(3, "FicImportErreurLigneIgnoreeMatiereVide");
  for (std::uint32_t c = 1; c <= 3; ++c) {
    const auto cellule = CelluleImport(3, c);
    ASSERT_TRUE(cellule) << c;
    EXPECT_TRUE(cellule->LigneIgnoree) << c;
  }
  EXPECT_FALSE(CelluleImport(4, 1)->LigneIgnoree);
}

// Each stored cell reads back as it was given, whatever the cells stored
// after it: its text cut to 255 characters or empty, its message or none,
// the message of its ignored line beside its own text, and a cell the store
// holds already keeps the first one's; zeros past the texts, as a record
// filled from zeros; and the same in a store made again.
TEST_F(LignesImport, EachStoredCellReadsBackItsOwnTextsAndFlags) {
  // What goes into a cell and what must come out of it. texteLu differs from texte only where the
  // text is longer than a cell can hold.
  struct Cas {
    std::uint32_t ligne, colonne;
    std::string texte;
    const char* consequence;  // nullptr: no error
    bool nonImportee, ignoree;
    std::string texteLu;
  };
  // With 300 characters this text passes the 255 of a cell, while the text of 255 in the list
  // below just fits and must come back whole.
  const std::string long300(300, 'L');
  const std::vector<Cas> cas = {
      {1, 1, "MATHS", nullptr, false, false, "MATHS"},
      {1, 2, "", nullptr, false, false, ""},
      {1, 3, "x", "WinImportErreurChampCorrige", false, false, "x"},
      {2, 1, long300, nullptr, false, false, long300.substr(0, 255)},
      {2, 2, std::string(255, 'M'), "WinImportErreurChampCorrige", true, false,
       std::string(255, 'M')},
      {3, 1, "SEULE", nullptr, false, true, "SEULE"},
      {3, 2, "DEUX", "WinImportErreurChampCorrige", false, true, "DEUX"},
  };
  // The cause alone is longer than a message can be, so every message built from it is cut too, in
  // the middle of the cause.
  const std::string cause(300, 'C');
  // The message is cut after its two lines are joined, so the consequence counts in the 255
  // characters and takes room from the cause.
  const auto message = [&](const Cas& c) {
    return c.consequence ? (Traduction::Traduire(c.consequence) + "\r\n" + cause).substr(0, 255)
                         : std::string();
  };
  const std::string ignoree =
      Traduction::Traduire("WinImportErreurLigneIgnoree") + "\r\nla raison";
  // Enough cells after them that their texts' room grows several times.
  constexpr std::uint32_t Suivantes = 4000;
  // Fills the store from nothing. The order matters for each cell: it is prepared, then its error
  // is signalled, then it is recorded with both.
  const auto stocker = [&] {
    CreerErreursImport();
    for (const Cas& c : cas) {
      PreparerCellule(c.texte, c.ligne, c.colonne, c.nonImportee);
      if (c.consequence) SignalerErreurChamp(Traduction::Traduire(c.consequence), cause);
      ASSERT_TRUE(EnregistrerCellule());
    }
    // Place 1, 1 is taken already. The second cell is refused, and the reads below must still find
    // "MATHS" without any message.
    PreparerCellule("AUTRE", 1, 1, false);
    SignalerErreurChamp("autre", "erreur");
    ASSERT_FALSE(EnregistrerCellule()) << "the cell is there already";
    SignalerLigneIgnoree(3, "la raison");
    for (std::uint32_t l = 10; l < 10 + Suivantes; ++l) {
      PreparerCellule("suivante " + std::to_string(l), l, 1, false);
      ASSERT_TRUE(EnregistrerCellule());
    }
  };
  // The second turn calls CreerErreursImport on a full store. The count and the texts must then be
  // those of a first one, with nothing left over.
  for (const char* tour : {"a first store", "a store made again"}) {
    SCOPED_TRACE(tour);
    stocker();
    // Seven cells and the 4000 that follow make 4007: the refused cell is not counted.
    ASSERT_EQ(NombreDeCellules(), cas.size() + Suivantes);
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << "line " << c.ligne << ", column " << c.colonne);
      const auto lue = CelluleImport(c.ligne, c.colonne);
      ASSERT_TRUE(lue);
      TErreurCelluleImport attendue;
      // The whole record is compared as bytes further down, padding included. The expected one
      // must therefore start from zeros before its fields are filled in.
      std::memset(static_cast<void*>(&attendue), 0, sizeof attendue);
      attendue.Ligne = c.ligne;
      attendue.Colonne = c.colonne;
      attendue.LigneIgnoree = c.ignoree;
      attendue.EnErreur = c.consequence != nullptr;
      attendue.ColonneNonImportee = c.nonImportee;
      attendue.Texte = c.texteLu;
      // The reason of an ignored line takes the place of the cell's own message. Cell 3, 2 had an
      // error of its own and shows the reason, yet it stays marked as in error.
      attendue.Message = c.ignoree ? ignoree : message(c);
      EXPECT_EQ(lue->Texte.str(), c.texteLu);
      EXPECT_EQ(lue->Message.str(), attendue.Message.str());
      EXPECT_EQ(lue->EnErreur, attendue.EnErreur);
      EXPECT_EQ(lue->LigneIgnoree, c.ignoree);
      EXPECT_EQ(lue->ColonneNonImportee, c.nonImportee);
      EXPECT_EQ(std::memcmp(&*lue, &attendue, sizeof attendue), 0) << "zeros past the texts";
    }
    for (std::uint32_t l = 10; l < 10 + Suivantes; l += 997)
      EXPECT_EQ(CelluleImport(l, 1)->Texte.str(), "suivante " + std::to_string(l)) << l;
  }
  DetruireErreursImport();
}

TEST_F(LignesImport, TeacherRowsCreateTeachersWithTheirDetails) {
  const std::vector<int> colonnes = {Civilite, NomProf, Prenom, Apport, Discipline, MaxJour,
                                     Statut,   Abreviation, EMail, Sms, Tel1, Grade};
  // The first teacher has every detail, with blanks around the name. The second has a service
  // above the limit and little else. The third has no name, and without it the row is ignored.
  const std::string fichier =
      "Mme;  DUPONT ;Marie;18:00;ANGLA Anglais;6;Titulaire;MDU;m.dupont@ecole.fr;O;01 23 45 67 "
      "89;Agrégé\n"
      "M.;MARTIN   LUC;Paul;100:00;;;;;;;;\n"
      ";;Paul;;;;;;;;;\n";
  ASSERT_EQ(Importer(TdProfesseurs, fichier, colonnes, true), 0);
  EXPECT_EQ(Message(2, 4), Deux("WinImportErreurChampCorrige", "WinImportErreurSeuilMaxDepasse"));
  EXPECT_EQ(Message(3, 2), Deux("WinImportErreurLigneIgnoree", "FicImportNomRessourceVide"));

  ASSERT_EQ(Importer(TdProfesseurs, fichier, colonnes), 0);
  EXPECT_EQ(Compte(CompteurProfesseurs), 2);
  // One discipline, one grade: the second teacher leaves these cells empty, and an empty cell
  // creates nothing.
  EXPECT_EQ(Compte(CompteurDisciplines), 1);
  EXPECT_EQ(Compte(CompteurGrades), 1);
  EXPECT_EQ(Compte(CompteurStatuts), 0) << "the status Titulaire is there";
  const std::uint32_t dupont = Professeur("DUPONT", "Marie");
  ASSERT_NE(dupont, 0u) << "the name trimmed";
  const TProfesseur p = WinProfesseur::Unite().DeLArticle(dupont, [] {
    return *WinProfesseur::Unite().Tampon();
  });
  EXPECT_EQ(WinCivilite::LibelleCivilite(p.Civilite), "Mme");
  // The service is kept in minutes, so 18:00 reads back as 1080.
  EXPECT_EQ(p.QuotiteService, 18 * 60);
  // The cell "ANGLA Anglais" is split into a code and a label. Joining them again with a blank
  // must give the text of the file.
  EXPECT_EQ(WinDiscipline::NomEtLibelleDiscipline(p.Discipline, " "), "ANGLA Anglais");
  // The file says 6 hours and the field holds 12, two places to the hour.
  EXPECT_EQ(WinProfesseur::Unite().Valeur(dupont, &TProfesseur::MaxHeuresParJour), 12);
  EXPECT_EQ(p.Abrev.str(), "MDU");
  EXPECT_EQ(p.EMail.str(), "m.dupont@ecole.fr");
  EXPECT_TRUE(p.AccepteSMS);
  // Telephone and grade live in a record of their own, found by the teacher's number. The blanks
  // of the telephone number are dropped.
  ASSERT_TRUE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(dupont));
  const TInfosProfesseur infos = *WinInfosProfesseur::Unite().Tampon();
  EXPECT_EQ(infos.NumeroTel1.str(), "0123456789");
  EXPECT_EQ(WinGrade::LibelleGrade(infos.Grade), "Agrégé");

  const std::uint32_t martin = Professeur("MARTIN LUC", "Paul");
  ASSERT_NE(martin, 0u) << "runs of blanks count as one";
  // 100:00 is over the limit and is brought down to 99:00, that is 99 times 60 minutes. The check
  // pass told of it as a corrected cell.
  EXPECT_EQ(WinProfesseur::Unite().Valeur(martin, &TProfesseur::QuotiteService), 5940);
  EXPECT_FALSE(WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(martin))
      << "no details given, no details made";

  // The repeated import compares whole tables, so it would also notice a second record of details
  // made for the same teacher.
  const Photo apres = Photographier();
  ASSERT_EQ(Importer(TdProfesseurs, fichier, colonnes), 0);
  EXPECT_EQ(Compte(CompteurProfesseurs), 0);
  EXPECT_EQ(Photographier(), apres);
}

TEST_F(LignesImport, AnExistingTeacherTakesOnlyWhatTheRowGives) {
  // The teacher starts with an abbreviation, SMS consent and a service of 900 minutes, all
  // different from what an empty cell or a "N" would give.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Marie"));
  const std::uint32_t dupont = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::ModifierAbrevProfesseurCourant("XX"));
  ASSERT_TRUE(WinProfesseur::ModifierAccepteSMSProfesseurCourant(true));
  ASSERT_TRUE(WinProfesseur::ModifierQuotiteServiceProfesseurCourant(900));
  // Name and first name find the teacher. The abbreviation and the service are empty in the row
  // and stay as they were, and the e-mail address is the one new value.
  ASSERT_EQ(Importer(TdProfesseurs, "DUPONT;Marie;;;N;nouveau@ecole.fr\n",
                     {NomProf, Prenom, Abreviation, Apport, Sms, EMail}),
            0);
  const TProfesseur p = WinProfesseur::Unite().DeLArticle(dupont, [] {
    return *WinProfesseur::Unite().Tampon();
  });
  EXPECT_EQ(p.Abrev.str(), "XX");
  EXPECT_EQ(p.QuotiteService, 900);
  EXPECT_TRUE(p.AccepteSMS) << "a no never turns it off";
  EXPECT_EQ(p.EMail.str(), "nouveau@ecole.fr");
  EXPECT_EQ(Compte(CompteurProfesseurs), 0);
}

TEST_F(LignesImport, TheSupportOfARowIsNotCarriedToTheNext) {
  ASSERT_EQ(Importer(TdProfesseurs, "A;P\nB;\nC;Gelé\n", {NomProf, Support}), 0);
  // Gives -1 when the teacher has no record of details, which sets this apart from a support whose
  // value is 0, as for A.
  const auto support = [](std::uint32_t prof) -> int {
    if (!WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(prof)) return -1;
    return WinInfosProfesseur::SupportInfosProfesseurCourant();
  };
  EXPECT_EQ(support(Professeur("A", "")), 0);
  // The empty cell after "P" makes no record of details for B. Had the value of the row before
  // been kept, B would read 0 like A.
  EXPECT_EQ(support(Professeur("B", "")), -1);
  EXPECT_EQ(support(Professeur("C", "")), 2);
}

TEST_F(LignesImport, GroupRowsCreateGroupsAndTheirComponents) {
  // A whole number starts a group, and a number with a point gives a component to the group above
  // it. The rows mix names of groups, classes and parts to show which name is allowed on which
  // kind of row.
  const std::string fichier =
      "1;LANGUES;24\n"
      "1.1;4A\n"
      "1.2;4B\n"
      "2;ESP{4A+4B}\n"
      "2.1;ESP {x}\n"
      "3;<4A> <Langues> Anglais\n"
      "4;\n"
      "5;SOUTIEN\n"
      "5.1;<4A> <Langues> Anglais\n";
  const std::vector<int> colonnes = {Numero, Nom, Effectif};
  ASSERT_EQ(Importer(TdGroupes, fichier, colonnes, true), 0);
  const std::string incompatible =
      Deux("WinImportErreurLigneIgnoree", "FicImportGenreRessourceEtNumeroLigneIncompatible");
  // Row 5 has a group's name on a component row, and row 6 has a part's name on a main row. Both
  // are ignored because the name does not suit the row's number.
  EXPECT_EQ(Message(5, 2), incompatible);
  EXPECT_EQ(Message(6, 2), incompatible);
  EXPECT_EQ(Message(7, 2), Deux("WinImportErreurLigneIgnoree", "FicImportNomRessourceVide"));
  EXPECT_EQ(Message(2, 2), "");

  ASSERT_EQ(Importer(TdGroupes, fichier, colonnes), 0);
  const std::uint32_t langues = Groupe("LANGUES");
  ASSERT_NE(langues, 0u);
  EXPECT_EQ(WinGroupe::EffectifGroupe(langues), 24);
  // The classes 4A and 4B were in no base before: the component rows create them and then attach
  // them to LANGUES.
  EXPECT_EQ(Composantes(langues), (std::vector<std::string>{"4A", "4B"}));
  EXPECT_NE(Groupe("ESP"), 0u);
  EXPECT_TRUE(Composantes(Groupe("ESP")).empty()) << "braces are not read on a main row";
  // The text names a class, a partition and a part. It is the part that becomes the component, and
  // not class 4A.
  EXPECT_EQ(Composantes(Groupe("SOUTIEN")), (std::vector<std::string>{"Anglais"}));
  // The counts, in the order given: three groups, two classes, then one partition and one part,
  // both made by row 5.1.
  EXPECT_EQ(genre_->MessageFin(),
            (std::vector<std::pair<std::int32_t, int>>{{3, 4}, {2, 5}, {1, 6}, {1, 7}}));

  const Photo apres = Photographier();
  ASSERT_EQ(Importer(TdGroupes, fichier, colonnes), 0);
  EXPECT_EQ(Photographier(), apres);

  // A group already there takes the components of the rows that follow it.
  ASSERT_EQ(Importer(TdGroupes, "1;LANGUES;30\n1.1;4C\n", colonnes), 0);
  EXPECT_EQ(Composantes(langues), (std::vector<std::string>{"4A", "4B", "4C"}));
  EXPECT_EQ(WinGroupe::EffectifGroupe(langues), 24) << "left as it was";
}

TEST_F(LignesImport, AGroupTakesOnlyComponentsOfItsCalendar) {
  // Class 4D is put on the second calendar. 4A does not exist yet and is created by the import on
  // another one.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", 2, 1));
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", 2, 2));
  ASSERT_TRUE(WinClasse::CreerClasse("4D"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(WinCalendrier::NumeroCalendrierDeRang(2)));
  // The same two classes come in both orders. The first one attached settles the calendar of the
  // group, and the next is left out if its own differs: G keeps 4A, H keeps 4D.
  ASSERT_EQ(Importer(TdGroupes, "1;G\n1.1;4A\n1.2;4D\n2;H\n2.1;4D\n2.2;4A\n", {Numero, Nom}), 0);
  EXPECT_EQ(Composantes(Groupe("G")), (std::vector<std::string>{"4A"}));
  EXPECT_EQ(Composantes(Groupe("H")), (std::vector<std::string>{"4D"}));
}

TEST_F(LignesImport, ClassRowsCreateClassesTheirPartsAndPrincipalTeachers) {
  // Mid-day at place 10 of the 20 of a day.
  WinPreference::InfosBaseCourante().DemiPension.DebutDemiPension = 8;
  // Halfway between 8 and 12 is place 10, so morning and afternoon have ten places each. The
  // limits read below, 6 and 6, fit in these halves.
  WinPreference::InfosBaseCourante().DemiPension.FinDemiPension = 12;
  const std::string fichier =
      "1;4A;28;;6-3-3;DUPONT Jean + MARTIN\n"
      "1.1;ANGLAIS\n"
      "2;4B\n"
      "2.1;<4C> <Demi> G1\n"
      "3;<4A> <L> X\n"
      ";\n";
  const std::vector<int> colonnes = {Numero, Nom, Effectif, Niveau, MaxClasse, Principaux};
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes, true), 0);
  // Row 5 has a whole number, which calls for a class, but its text names a part. It is ignored,
  // and no class X comes of it.
  EXPECT_EQ(Message(5, 2),
            Deux("WinImportErreurLigneIgnoree", "FicImportGenreRessourceEtNumeroLigneIncompatible"));
  EXPECT_EQ(Message(6, 2), Deux("WinImportErreurLigneIgnoree", "FicImportNomRessourceVide"));

  ASSERT_EQ(Importer(TdClasses, fichier, colonnes), 0);
  const std::uint32_t c4A = Classe("4A");
  ASSERT_NE(c4A, 0u);
  const TClasse c = WinClasse::Unite().DeLArticle(c4A, [] { return *WinClasse::Unite().Tampon(); });
  EXPECT_EQ(c.Effectif, 28);
  // The cell 6-3-3 gives the hours of the day, the morning and the afternoon. At two places to the
  // hour they become 12, 6 and 6.
  EXPECT_EQ((std::vector<std::uint32_t>{c.MaxHeuresParJour, c.MaxHeuresMatin, c.MaxHeuresApresMidi}),
            (std::vector<std::uint32_t>{12, 6, 6}));
  // A teacher created takes the whole text as his name.
  EXPECT_EQ(c.ProfPrincipal, Professeur("DUPONT Jean", ""));
  EXPECT_EQ(c.ProfPrincipal2, Professeur("MARTIN", ""));
  // A part named without its partition goes to the partition DEFAUT of the class on the main row
  // above, here 4A.
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c4A, "DEFAUT"));
  EXPECT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(WinPartition::Unite().NumeroCourant(),
                                                             "ANGLAIS"));
  // Row 2.1 stands under 4B but names its own class. The part is made in 4C, which is created for
  // it along with the partition Demi.
  const std::uint32_t c4C = Classe("4C");
  ASSERT_NE(c4C, 0u);
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c4C, "Demi"));
  EXPECT_TRUE(
      WinPartieDeClasse::AllerALaPartieDeClasseDeNom(WinPartition::Unite().NumeroCourant(), "G1"));
  EXPECT_EQ(Classe("X"), 0u);
  // Three classes (4A, 4B, 4C), two principal teachers, two partitions (DEFAUT, Demi) and two
  // parts (ANGLAIS, G1).
  EXPECT_EQ(genre_->MessageFin(),
            (std::vector<std::pair<std::int32_t, int>>{{3, 8}, {2, 9}, {2, 6}, {2, 7}}));

  const Photo apres = Photographier();
  ASSERT_EQ(Importer(TdClasses, fichier, colonnes), 0);
  EXPECT_EQ(Photographier(), apres);

  // A class already there takes the parts of the rows that follow it.
  ASSERT_EQ(Importer(TdClasses, "1;4A;12\n1.1;LV2\n", colonnes), 0);
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c4A, "DEFAUT"));
  EXPECT_TRUE(
      WinPartieDeClasse::AllerALaPartieDeClasseDeNom(WinPartition::Unite().NumeroCourant(), "LV2"));
  // The new row says 12. The number of students of a class already there is not replaced, while
  // its new part LV2 is added.
  EXPECT_EQ(WinClasse::EffectifClasse(c4A), 28);
}

TEST_F(LignesImport, RoomRows) {
  // S100 exists beforehand with another capacity than the one in the file, to show which of the
  // two stays.
  ASSERT_TRUE(WinSalle::CreerSalle("S100"));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalleCourante(10));
  const std::string fichier = "S101;30;2;Labo\nS102\n;12\nS100;50\nS103;abc;0\nS104;;abc\n";
  const std::vector<int> colonnes = {NomSalle, Capacite, Nombre, Infos};
  ASSERT_EQ(Importer(TdSalles, fichier, colonnes, true), 0);
  // Two outcomes on one row: text in place of a capacity drops the cell, whereas a count of 0 is
  // corrected to 1 and the cell is used.
  EXPECT_EQ(Message(5, 2), Deux("WinImportErreurChampIgnore", "WinImportErreurChampMalForme"));
  EXPECT_EQ(Message(5, 3), Garde("1", "WinImportErreurValeurNegativeOuNulle"));

  ASSERT_EQ(Importer(TdSalles, fichier, colonnes), 0);
  // S101, S102, S103 and S104. S100 was there before, and the row without a name makes no room.
  EXPECT_EQ(Compte(CompteurSalles), 4);
  // An unknown name gives a zeroed record. The count of 1 expected below thus also proves that the
  // room exists.
  const auto salle = [](const char* nom) {
    return WinSalle::AllerALaSalleDeNom(nom) ? *WinSalle::Unite().Tampon() : TSalle{};
  };
  const TSalle s101 = salle("S101"), s102 = salle("S102"), s100 = salle("S100"),
               s103 = salle("S103");
  EXPECT_EQ((std::vector<int>{s101.Capacite, s101.NombreDOccurences}), (std::vector<int>{30, 2}));
  EXPECT_EQ(s101.Infos.str(), "Labo");
  EXPECT_EQ((std::vector<int>{s102.Capacite, s102.NombreDOccurences}), (std::vector<int>{0, 1}))
      << "a blank number keeps one room";
  EXPECT_EQ(s100.Capacite, 10) << "a room already there is left as it is";
  EXPECT_EQ((std::vector<int>{s103.Capacite, s103.NombreDOccurences}), (std::vector<int>{0, 1}));
  EXPECT_EQ(salle("S104").NombreDOccurences, 1) << "a malformed number is not written";
}

TEST(ChampImport, AValueItsMessageIgnoresIsNeverWritten) {
  std::int32_t valeur = 5;
  // This reader writes 0 into its target before it judges the text, even when it refuses it. The
  // test is about who protects the caller's value from that.
  const auto lire = [](std::string_view t, std::int32_t& v) {
    v = 0;
    return t == "faux" ? CodeMalForme : t == "grand" ? CodeTropGrand : CodeAccepte;
  };
  // The same field has one code whose consequence is to ignore the cell and one whose consequence
  // is to correct it. This choice, not the code itself, decides whether the value read is written.
  TMessagesChamp messages{};
  messages[CodeMalForme] = {"WinImportErreurChampMalForme", ChampIgnore};
  messages[CodeTropGrand] = {"WinImportErreurSeuilMaxDepasse", ChampCorrige};
  const TChampImport champ = Champ(1, "", 1, valeur, lire, messages);
  EXPECT_EQ(champ.Lire("faux", champ.Messages), CodeMalForme);
  // The cell is ignored, so the 0 left by the reader does not reach the variable, which still
  // holds 5.
  EXPECT_EQ(valeur, 5);
  EXPECT_EQ(champ.Lire("grand", champ.Messages), CodeTropGrand);
  // The cell is corrected, so the value read takes the place of the 5.
  EXPECT_EQ(valeur, 0);
  valeur = 5;
  EXPECT_EQ(champ.Lire("bon", champ.Messages), CodeAccepte);
  EXPECT_EQ(valeur, 0);
}

TEST_F(LignesImport, AnImportStoppedOrFailingPartWayLeavesTheBaseAsItWas) {
  const std::string fichier = "A;P\nB;S\nC;P\nD;S\n";
  const Photo avant = Photographier();
  EXPECT_EQ(Importer(TdProfesseurs, fichier, {NomProf, Support}, false,
                     [] { return Etat().Ligne == 3; }),
            3);
  EXPECT_EQ(Photographier(), avant);
  EXPECT_EQ(Compte(CompteurProfesseurs), 0);

  int appels = 0;
  // The service fails on its second call and not on its first, so the exception comes in the
  // middle of the import. It must reach the caller, with the base put back first.
  Services.ActualiserListeRessource = [&](std::uint8_t) {
    if (++appels == 2) throw std::runtime_error("panne");
  };
  EXPECT_THROW(Importer(TdProfesseurs, fichier, {NomProf, Support}), std::runtime_error);
  EXPECT_EQ(Photographier(), avant);
  EXPECT_EQ(Compte(CompteurProfesseurs), 0);
  // The service holds a reference to a local variable and would go on throwing. It is taken away
  // before the next import.
  Services = {};

  // A full run after the two that were undone shows that nothing they left behind prevents the
  // four teachers from being created.
  ASSERT_EQ(Importer(TdProfesseurs, fichier, {NomProf, Support}), 0);
  EXPECT_EQ(Compte(CompteurProfesseurs), 4);
}

TEST_F(LignesImport, EveryKindHasItsRows) {
  // Walks the kinds by number, so a new kind placed before TdMefs is covered without a change
  // here. Each object must answer with the kind it was asked for.
  for (std::uint8_t g = TdMatieres; g <= TdMefs; ++g) {
    const auto k = CreerGenreImport(g);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Genre(), g);
  }
  // The number just past the last kind gives a null pointer, which a caller has to test for.
  EXPECT_EQ(CreerGenreImport(TdMefs + 1), nullptr);
}

}  // namespace
}  // namespace zem::tests
