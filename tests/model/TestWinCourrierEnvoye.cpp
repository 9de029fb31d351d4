// The letters sent: their file record, the archive file names that may be
// joined to the letters folder, what the deletion of a recipient or a
// template leaves, the walks, the check, the dump and the merge that carries
// none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "model/WinTraitement.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinReseau.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace CEN = WinCourrierEnvoye;
namespace P = WinProfesseur;

// Exercises the table of sent letters through its record reader and writer, its creation and walk
// functions, its check and its dump, each test starting on a fresh base. The fixture creates one
// teacher, one student, one parent and one letter template and keeps their numbers for the tests.
// Creation leaves the new letter current and a walk makes the visited letter current, so Courrier
// and Visites both read the number from the shared cursor of CEN::Unite().
class CourriersEnvoyes : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(P::CreerProfesseur("Dupont", "Jean"));
    // The number is taken at once, while the teacher just created is still the current record.
    dupont_ = P::Unite().NumeroCourant();
    eleve_ = EleveDeTest("Curie", "Eve");
    ASSERT_NE(eleve_, 0u);
    ASSERT_TRUE(WinResponsable::CreerResponsable("Curie", "Pierre", "",
                                                 WinCivilite::NumeroCiviliteParDefaut()));
    parent_ = WinResponsable::Unite().NumeroCourant();
    modele_ = InsererArticleDe("LettreType", 40);
    // A letter uses 0 for "no template", so the template under test must have another number.
    ASSERT_NE(modele_, 0u);
  }
  // A command still queued fails the test here, even when its own expectations all held.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Answers 0 when the creation is refused, so callers compare the result with 0 before they use
  // it. Category, comment and archive name are fixed: the letters of a test differ by genre,
  // recipient, date and template.
  static std::uint32_t Courrier(std::uint8_t genre, std::uint32_t ressource, TDateTime date = 0,
                                std::uint32_t modele = 0) {
    return CEN::CreerCourrierEnvoye(genre, CEN::CategorieDivers, ressource, date, "",
                                    "00000001.ACP", modele)
               ? CEN::Unite().NumeroCourant()
               : 0;
  }
  // The numbers of the letters a walk visits, in its order.
  static std::vector<std::uint32_t> Visites(const std::function<bool(std::function<bool()>)>& w) {
    std::vector<std::uint32_t> n;
    // The action answers false so that the walk goes on to the next letter, and each letter's
    // number is read while it is current.
    w([&] {
      n.push_back(CEN::Unite().NumeroCourant());
      return false;
    });
    return n;
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, eleve_ = 0, parent_ = 0, modele_ = 0;
};

OctetsArticle FichierCourrier(std::uint8_t genre, std::uint32_t destinataire,
                              std::uint32_t modele) {
  // Recipient and template go in as file idents, not as table numbers; the reader has to resolve
  // them.
  OctetsArticle f(96);
  // The two texts take one byte more than their longest content: 24 + 51 = 75 for a comment of 50
  // characters, and 75 + 13 = 88 for an archive name of 12.
  f.Entier(0, 12)
      .Octet(4, genre)
      .Octet(5, 1)
      .Entier(8, destinataire)
      .Reel(16, 46001.75)
      .Texte(24, "relance du conseil")
      .Texte(75, "00000042.ACO")
      .Entier(88, modele);
  return f;
}

TEST_F(CourriersEnvoyes, TheFileRecordIsReadAtItsOffsetsAndWrittenBackTheSame) {
  // The layout is asked for by base version; the records built above are 96 bytes long to match
  // it.
  const TDisposition& d = CEN::Unite().DispositionDe(V(12, 0, 9, 2));
  ASSERT_EQ(d.Taille, 96u);
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ident, attendu;
  };
  // The genre decides in which table the ident is looked up, so each case pairs a genre with an
  // ident from its own table and expects the table number back.
  const Cas cas[] = {
      {"teacher", CEN::GenreProfesseur, P::IdentProfesseur(dupont_), dupont_},
      {"parent", CEN::GenreResponsable, WinResponsable::IdentResponsable(parent_), parent_},
      {"student", CEN::GenreEleve, WinEleve::IdentEleve(eleve_), eleve_},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const OctetsArticle f = FichierCourrier(c.genre, c.ident, IdentDans("LettreType", modele_));
    TCourrierEnvoye r{};
    ASSERT_TRUE(CEN::Unite().Lire(d, f.data(), &r, 0x60, 0));
    // The position comes from the fourth argument of Lire, not from the bytes of the record.
    EXPECT_EQ(r.Position, 0x60);
    EXPECT_EQ(r.Ident, 12u);
    EXPECT_EQ(r.GenreDestinataire, c.genre);
    EXPECT_EQ(r.Categorie, 1u);
    EXPECT_EQ(r.NumeroRessource, c.attendu);
    EXPECT_EQ(r.Date, 46001.75);
    EXPECT_EQ(r.Commentaire.str(), "relance du conseil");
    EXPECT_EQ(r.NomFichierArchive.str(), "00000042.ACO");
    EXPECT_EQ(r.LettreType, modele_);
    // The buffer starts at zero so that gaps in the record, such as bytes 6 and 7, compare equal
    // to those of FichierCourrier.
    std::vector<std::uint8_t> ecrit(96, 0);
    ASSERT_TRUE(CEN::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    // Equality here needs the writer to turn both table numbers back into the idents that were
    // read.
    EXPECT_EQ(ecrit, f.Octets());
  }
  // A recipient that is gone, or of a genre that names no table: read as 0,
  // the letter kept. A template that is gone: the letter left out. No
  // template: 0.
  TCourrierEnvoye r{};
  ASSERT_TRUE(CEN::Unite().Lire(d, FichierCourrier(CEN::GenreEleve, 999, 0).data(), &r, 0, 0));
  EXPECT_EQ(r.NumeroRessource, 0u);
  EXPECT_EQ(r.LettreType, 0u);
  ASSERT_TRUE(CEN::Unite().Lire(d, FichierCourrier(7, 999, 0).data(), &r, 0, 0));
  EXPECT_EQ(r.NumeroRessource, 0u);
  // The recipient is 0 here, which a letter may have, so the refusal can come only from template
  // ident 41.
  EXPECT_FALSE(CEN::Unite().Lire(d, FichierCourrier(CEN::GenreEleve, 0, 41).data(), &r, 0, 0));
}

TEST_F(CourriersEnvoyes, AnArchiveNameFromABaseIsJoinedToTheLettersFolderOnlyWhenPlain) {
  struct Cas {
    const char* nom;
    bool sur;
  };
  // One leading dot is accepted, but a name made of dots is not, nor is a double dot inside a
  // name. Both kinds of slash, a drive colon and a line break are refused too.
  const Cas cas[] = {
      {"00000001.ACP", true}, {"lettre", true},      {".ACO", true},
      {"a.b.c", true},        {"", false},           {".", false},
      {"..", false},          {"...", false},        {"../x.ACO", false},
      {"..\\x.ACO", false},   {"a..b", false},       {"/etc/passwd", false},
      {"sous/x.ACO", false},  {"\\\\srv\\x", false}, {"C:x.ACO", false},
      {"C:\\x.ACO", false},   {"x\nACO", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(CEN::EstNomFichierArchiveSur(c.nom), c.sur);
    // A refused name gives an empty path rather than the bare folder, so a caller can tell the two
    // apart.
    EXPECT_EQ(CEN::CheminFichierArchive("/dossier/Courriers envoyés/", c.nom),
              c.sur ? std::string("/dossier/Courriers envoyés/") + c.nom : std::string());
  }
  // A NUL inside a stored name is no plain name either.
  EXPECT_FALSE(CEN::EstNomFichierArchiveSur(std::string("x\0/..", 5)));
  // The explicit length keeps the NUL inside the string; a plain literal would stop at "ab", which
  // is an acceptable name.
  EXPECT_EQ(CEN::CheminFichierArchive("/d", std::string("ab\0c", 4)), "");

  // A name read from a base file is kept as it stands (the file written
  // back the same) but never leads out of the folder.
  const TDisposition& d = CEN::Unite().DispositionDe(V(12, 0, 9, 2));
  OctetsArticle f = FichierCourrier(CEN::GenreEleve, 0, 0);
  // These 12 characters fill the name field exactly, so nothing is cut before the name is tested.
  f.Texte(75, "../../.bashr");
  // The record is read straight into the table's own buffer, because the insertion below stores
  // whatever that buffer holds.
  TCourrierEnvoye* r = CEN::Unite().Tampon();
  ASSERT_TRUE(CEN::Unite().Lire(d, f.data(), r, 0, 0));
  ASSERT_TRUE(CEN::InsererCourrierEnvoyeCourant());
  EXPECT_EQ(CEN::NomFichierArchiveCourrierEnvoyeCourant(), "../../.bashr");
  EXPECT_EQ(CEN::CheminFichierArchiveCourrierEnvoyeCourant("/d"), "");
  // The new letter becomes the current one, so the next path is built from its plain name. The
  // folder "/d" has no final slash and gets one.
  ASSERT_NE(Courrier(CEN::GenreEleve, eleve_), 0u);
  EXPECT_EQ(CEN::CheminFichierArchiveCourrierEnvoyeCourant("/d"), "/d/00000001.ACP");
}

TEST_F(CourriersEnvoyes, CreationCutsItsTextsAndRefusesATemplateThatIsNotOne) {
  CommandesDesModifications commandes;
  EXPECT_FALSE(CEN::CreerCourrierEnvoye(CEN::GenreProfesseur, 0, dupont_, 1.0, "", "x", 99));
  EXPECT_EQ(CEN::NombreDeCourriersEnvoyes(), 0u);
  // A refused creation sends no command, just as it inserts no letter.
  EXPECT_TRUE(commandes.Prendre().empty());
  const std::string long60(60, 'c');
  ASSERT_TRUE(CEN::CreerCourrierEnvoye(CEN::GenreProfesseur, 0, dupont_, 1.0, long60,
                                       "0000000001.ACP", modele_));
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x808F0100u}));
  EXPECT_EQ(CEN::CommentaireCourrierEnvoyeCourant(), std::string(50, 'c'));
  // The 14 characters of "0000000001.ACP" are cut to 12, which loses the last two letters of the
  // extension.
  EXPECT_EQ(CEN::NomFichierArchiveCourrierEnvoyeCourant(), "0000000001.A");
  // The first letter has ident 1: the refused creation above used none up.
  EXPECT_EQ(CEN::IdentCourrierEnvoye(CEN::Unite().NumeroCourant()), 1u);
  // A copy by value, so that clearing the template leaves the current letter's buffer as it is.
  TCourrierEnvoye copie = *CEN::Unite().Tampon();
  copie.LettreType = 0;
  ASSERT_TRUE(CEN::CreerCourrierEnvoyeDepuisEnregistrement(copie));
  EXPECT_EQ(CEN::NombreDeCourriersEnvoyes(), 2u);
  // The template: 0 or a live one.
  EXPECT_FALSE(CEN::ModifierLettreTypeCourrierEnvoyeCourant(77));
  EXPECT_TRUE(CEN::ModifierLettreTypeCourrierEnvoyeCourant(modele_));
  // Prendre hands over the commands since the last call and empties the list: one creation and one
  // change of template. The refused template 77 adds nothing.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x808F0100u, 0x808F0200u}));
  EXPECT_EQ(WinTraitement::NomCommande(0x808F0200u), "CM_MODIFIER_LETTRETYPE_COURRIERENVOYE");
  EXPECT_EQ(WinTraitement::NomCommande(0x808F0100u), "CM_CREER_COURRIERENVOYE");
}

TEST_F(CourriersEnvoyes, ARecipientTakesItsOwnLettersAlongAndNoOtherGenresOnes) {
  // A teacher, a parent and a student of the same number.
  const std::uint32_t n = eleve_;
  const std::uint32_t aEleve = Courrier(CEN::GenreEleve, n);
  const std::uint32_t aEleve2 = Courrier(CEN::GenreEleve, n);
  const std::uint32_t aProf = Courrier(CEN::GenreProfesseur, dupont_);
  const std::uint32_t aParent = Courrier(CEN::GenreResponsable, parent_);
  // This letter shares its number with the student but not its genre, so a deletion that compared
  // numbers alone would take it away.
  const std::uint32_t memeNumero = Courrier(CEN::GenreProfesseur, n);
  // The product is 0 as soon as one of the creations failed.
  ASSERT_NE(aEleve * aEleve2 * aProf * aParent * memeNumero, 0u);
  // Usage: the teacher's bit 30, the parent's bit 6.
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  // The mask asks about this one use; getting the same bit back means that the teacher has a
  // letter.
  EXPECT_EQ(P::UtilisationsProfesseurCourant(1u << CEN::BitProfesseur), 1u << CEN::BitProfesseur);
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(parent_));
  EXPECT_EQ(WinResponsable::UtilisationsResponsableCourant(1u << CEN::BitResponsable),
            1u << CEN::BitResponsable);
  ASSERT_TRUE(WinEleve::AllerAuEleve(eleve_));
  EXPECT_EQ(Visites([](auto a) { return CEN::ParcourirCourriersEnvoyesDeLEleveCourant(a); }),
            (std::vector<std::uint32_t>{aEleve, aEleve2}));
  ASSERT_TRUE(WinEleve::SupprimerEleveCourant(false, false));
  EXPECT_FALSE(CEN::ExisteCourrierEnvoye(aEleve));
  EXPECT_FALSE(CEN::ExisteCourrierEnvoye(aEleve2));
  EXPECT_TRUE(CEN::ExisteCourrierEnvoye(memeNumero));
  ASSERT_TRUE(P::SupprimerProfesseur(dupont_, false));
  EXPECT_FALSE(CEN::ExisteCourrierEnvoye(aProf));
  EXPECT_TRUE(CEN::ExisteCourrierEnvoye(aParent));
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(parent_));
  // The parent's letters are removed by a direct call on the current parent, which is why the
  // parent is made current first.
  EXPECT_TRUE(CEN::SupprimerCourriersEnvoyesDuResponsableCourant());
  // Four of the five letters are gone; the one left is memeNumero.
  EXPECT_EQ(CEN::NombreDeCourriersEnvoyes(), 1u);
}

TEST_F(CourriersEnvoyes, WalksOfATemplateAndOfAGenreBetweenTwoDays) {
  const TDateTime jour = EncodeDate(2025, 10, 6);
  // 0.01 day is a little over 14 minutes, so this letter falls just before midnight of the day
  // before.
  const std::uint32_t avant = Courrier(CEN::GenreEleve, eleve_, jour - 0.01, modele_);
  const std::uint32_t matin = Courrier(CEN::GenreEleve, eleve_, jour + 8.0 / 24);
  const std::uint32_t soir = Courrier(CEN::GenreEleve, eleve_, jour + 23.0 / 24, modele_);
  // Created after the evening letter, so a walk in creation order would not give the expected date
  // order.
  const std::uint32_t midi = Courrier(CEN::GenreEleve, eleve_, jour + 0.5);
  const std::uint32_t lendemain = Courrier(CEN::GenreEleve, eleve_, jour + 1);
  // At noon but created last: the walk of the template is expected to list it after the evening
  // letter, so that walk does not follow the dates.
  const std::uint32_t prof = Courrier(CEN::GenreProfesseur, dupont_, jour + 0.5, modele_);
  ASSERT_NE(avant * matin * soir * midi * lendemain * prof, 0u);
  // From D1 08:00 to D2 10:00 of the same day: the letters of the genre
  // from 08:00 to the end of the day, in date order.
  EXPECT_EQ(Visites([&](auto a) {
              // The end at 10:00 reaches to the end of its day: 23:00 is in, while midnight of the
              // next day is out. The teacher's letter at noon is left out by its genre.
              return CEN::ParcourirCourriersEnvoyesDuGenreEntreDates(
                  CEN::GenreEleve, a, jour + 8.0 / 24, jour + 10.0 / 24);
            }),
            (std::vector<std::uint32_t>{matin, midi, soir}));
  // The letters of a template; the walk may take each one's template away.
  EXPECT_EQ(
      Visites([&](auto a) { return CEN::ParcourirCourriersEnvoyesDeLaLettreType(modele_, a); }),
      (std::vector<std::uint32_t>{avant, soir, prof}));
  // The action changes the very field the walk selects on; the empty walk that follows shows that
  // no letter was skipped.
  CEN::ParcourirCourriersEnvoyesDeLaLettreType(modele_, [] {
    CEN::RetirerLettreTypeCourrierEnvoyeCourant();
    return false;
  });
  EXPECT_TRUE(Visites([&](auto a) {
                return CEN::ParcourirCourriersEnvoyesDeLaLettreType(modele_, a);
              }).empty());
  EXPECT_EQ(CEN::LettreTypeCourrierEnvoye(soir), 0u);
  EXPECT_TRUE(CEN::VerifierTableCourrierEnvoye(false, false));
}

TEST_F(CourriersEnvoyes, TheCheckTakesAWrongTemplateAwayAndLeavesTheRecipientAlone) {
  const std::uint32_t n = Courrier(CEN::GenreEleve, eleve_, 0, modele_);
  ASSERT_TRUE(CEN::AllerAuCourrierEnvoye(n));
  // The wrong values are written into the buffer and stored directly, since the module's own
  // function refuses a template that does not exist.
  CEN::Unite().Tampon()->LettreType = 99;
  CEN::Unite().Tampon()->NumeroRessource = 555;
  ASSERT_TRUE(Xi::Modifier(CEN::Unite().Handle()));
  // The answer must be scripted before the check, which shows its message while it runs.
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(CEN::VerifierTableCourrierEnvoye(true, true));
  EXPECT_EQ(TextesAffiches(reponses_),
            (std::vector<std::string>{
                "NumeroLettreType incorrect pour le CourrierEnvoye CourrierEnvoye : N°1;"}));
  EXPECT_EQ(CEN::LettreTypeCourrierEnvoye(n), 0u);
  // The unknown recipient stays, and the second check still succeeds: only the template counted as
  // an error.
  EXPECT_EQ(Article(CEN::Unite(), n).NumeroRessource, 555u);
  EXPECT_TRUE(CEN::VerifierTableCourrierEnvoye(true, true));
}

TEST_F(CourriersEnvoyes, TheDumpShowsTheTextsOfTheGenreAndTheCategory) {
  ASSERT_TRUE(CEN::CreerCourrierEnvoye(CEN::GenreResponsable, 1, parent_, EncodeDate(2025, 9, 8),
                                       "convocation", "00000003.ACR", modele_));
  // The list picks the fields to show. The template appears by its file ident, not by its table
  // number.
  EXPECT_EQ(CEN::DecrireCourrierEnvoyeCourant({0, 3, 4, 5, 6, 7, 8, 9}, "fin", 0, true, false),
            "CourrierEnvoye : N°1; GenreDestinataire = 'Responsable'; Categorie = 'Conseil de "
            "classe'; NumeroRessource = '" +
                std::to_string(parent_) +
                "'; Date = '08/09/2025'; Commentaire = 'convocation'; NomFichierArchive = "
                "'00000003.ACR'; LettreType = " +
                std::to_string(IdentDans("LettreType", modele_)) + "; fin");
  struct Cas {
    std::uint8_t genre, categorie;
    const char *texteGenre, *texteCategorie;
  };
  // Genre 3 and category 3 have no text: the letter is created all the same and its texts are
  // empty.
  const Cas cas[] = {
      {0, 0, "professeur", "Remplacement"}, {2, 2, "Eleve", "Divers"}, {3, 3, "", ""}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(CEN::CreerCourrierEnvoye(c.genre, c.categorie, 0, 0, "", "", 0));
    EXPECT_EQ(CEN::TexteGenreDestinataireCourrierEnvoyeCourant(), c.texteGenre);
    EXPECT_EQ(CEN::TexteCategorieCourrierEnvoyeCourant(), c.texteCategorie);
    EXPECT_EQ(CEN::DecrireCourrierEnvoyeCourant({3, 4}, "", 2, false, false),
              std::string("CourrierEnvoye : GenreDestinataire = '") + c.texteGenre +
                  "'; Categorie = '" + c.texteCategorie + "';");
  }
}

TEST_F(CourriersEnvoyes, ANewBaseHoldsNoneAndAMergeAddsNone) {
  EXPECT_EQ(CEN::NombreDeCourriersEnvoyes(), 0u);
  // Base 0 must hold a letter, or the merge would have nothing to leave behind.
  ASSERT_NE(Courrier(CEN::GenreEleve, eleve_), 0u);
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, &donnees));
  // The current base is set again, so the count is taken on base 1 whichever base the merge left
  // current.
  NetBase::BaseCourante = 1;
  EXPECT_EQ(CEN::NombreDeCourriersEnvoyes(), 0u);
  // The current base is global state, so it is put back for what runs next.
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests
