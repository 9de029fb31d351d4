// The teacher's sheets as they write the base: each identity field round-
// trips; the address is shown without being written back and an edited line
// writes the stored layout; a blank name, a duration beyond 99 hours and a
// mark beyond 99 are refused with their message, nothing changed; choosing
// no other establishment clears its duration.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/WinAffInfosProfesseurIdent.h"

namespace zem::tests {
namespace {

namespace Id = WinAffInfosProfesseurIdent;
namespace En = WinAffInfosProfesseurEnseignement;
using Id::TChamp;

// Edits a teacher through the functions behind the two sheets, then checks the outcome both
// through the sheet's own reader and in the table records. AdresseStockee returns the raw address,
// or a marker when the teacher has no such record, so a missing record is not mistaken for an
// empty address. It also moves the current record of that table. Reads through Tampon concern the
// current record, which is why the tests go to the teacher before looking at a field.
// CompteurModifications and ReponsesScriptees are set up after the preparation, so that they see
// only the calls under test.
std::string AdresseStockee(std::uint32_t professeur) {
  if (!WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur)) return "<none>";
  return WinInfosProfesseur::Unite().Tampon()->Adresse.str();
}

TEST(FicheIdentiteProfesseur, EachFieldRoundTripsCutToItsLength) {
  EcoleGrilles e;
  struct Cas {
    TChamp champ;
    std::string saisi, lu;
  };
  // Two entries are longer than their field: the first name is cut to 16 characters and the INSEE
  // number from 16 digits to 13. The others come back whole, accents included.
  const Cas cas[] = {
      {TChamp::Nom, "DURAND", "DURAND"},
      {TChamp::Prenom, "Jean-Baptiste-Marie", "Jean-Baptiste-Ma"},
      {TChamp::NomJeuneFille, "LEROY", "LEROY"},
      {TChamp::LieuNaissance, "Saint-Étienne", "Saint-Étienne"},
      {TChamp::NumeroInsee, "1850775123456789", "1850775123456"},
      {TChamp::CodePostal, "42000", "42000"},
      {TChamp::Ville, "Saint-Étienne", "Saint-Étienne"},
      {TChamp::Tel1, "04 77 00 00 00", "04 77 00 00 00"},
      {TChamp::Tel2, "06 12 34 56 78", "06 12 34 56 78"},
      {TChamp::EMail, "jean.durand@example.org", "jean.durand@example.org"},
      {TChamp::Diplome, "Agrégation", "Agrégation"},
      {TChamp::Adresse1, "12 rue des Écoles", "12 rue des Écoles"},
      {TChamp::Adresse2, "Bâtiment B", "Bâtiment B"},
  };
  // All the edits go to the same teacher, one after another, and each value is read back before
  // the next edit.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisi);
    EXPECT_TRUE(Id::Modifier(e.Dupont, c.champ, c.saisi));
    EXPECT_EQ(Id::Valeur(e.Dupont, c.champ), c.lu);
  }
  // The other teacher is untouched.
  EXPECT_EQ(Id::Valeur(e.Martin, TChamp::Tel2), "");
  // The mark is a number with its own setter, so it stays out of the table of texts and is checked
  // in the teacher's record.
  EXPECT_TRUE(Id::ModifierNoteInspection(e.Dupont, 17));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->NoteInspection, 17);
}

TEST(FicheIdentiteProfesseur, AShortAddressIsShownWithoutBeingWrittenBack) {
  EcoleGrilles e;
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  // Works on the current teacher, hence the move to Dupont just before. The address is then
  // written straight to the table, unpadded, a form that the sheet's own editing would not leave.
  ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
  ASSERT_TRUE(WinInfosProfesseur::ModifierAdresseInfosProfesseurCourant("12 rue"));
  // Created after the set-up writes, so the zero expected below covers just the two reads of the
  // address lines.
  CompteurModifications modifications;
  EXPECT_EQ(Id::Valeur(e.Dupont, TChamp::Adresse1), "12 rue");
  EXPECT_EQ(Id::Valeur(e.Dupont, TChamp::Adresse2), "");
  EXPECT_EQ(modifications.Nombre, 0);
  EXPECT_EQ(AdresseStockee(e.Dupont), "12 rue");
  // Typing line 2 stores line 1 padded to 30, then line 2.
  EXPECT_TRUE(Id::Modifier(e.Dupont, TChamp::Adresse2, "Bât. B"));
  std::string attendue = "12 rue";
  attendue += std::string(24, ' ');
  attendue += "Bât. B";
  EXPECT_EQ(AdresseStockee(e.Dupont), attendue);
  // A new line 1 keeps line 2.
  EXPECT_TRUE(Id::Modifier(e.Dupont, TChamp::Adresse1, "3 place Bellecour"));
  attendue = "3 place Bellecour";
  attendue += std::string(13, ' ');
  attendue += "Bât. B";
  EXPECT_EQ(AdresseStockee(e.Dupont), attendue);
  EXPECT_EQ(Id::LignesAdresse(AdresseStockee(e.Dupont)),
            (std::pair<std::string, std::string>{"3 place Bellecour", "Bât. B"}));
}

TEST(FicheIdentiteProfesseur, RefusedValuesSayWhyAndChangeNothing) {
  EcoleGrilles e;
  // A known service of 1080 minutes is stored first, so that the check at the end can tell a
  // refused value from one that was written.
  ASSERT_TRUE(En::ModifierQuotiteService(e.Dupont, 18 * 60));
  ReponsesScriptees reponses;
  // Gives an answer to every message, since each refusal below shows one.
  reponses.ReponseParDefaut(1);
  CompteurModifications modifications;
  EXPECT_FALSE(Id::Modifier(e.Dupont, TChamp::Nom, "   "));
  EXPECT_FALSE(Id::Modifier(e.Dupont, TChamp::Nom, "Martin"));  // Martin Léa exists
  // The limit is in minutes: 99 × 60 = 5940, so 5941 is the first value too large. The 6000 tried
  // below is 100 hours.
  EXPECT_FALSE(En::ModifierQuotiteService(e.Dupont, 5941));
  EXPECT_FALSE(En::ModifierQuotiteService(e.Dupont, -1));
  EXPECT_FALSE(En::ModifierDureeComplementaire(e.Dupont, 6000));
  EXPECT_FALSE(Id::ModifierNoteInspection(e.Dupont, 100));
  EXPECT_EQ(modifications.Nombre, 0);
  // Six refused calls give six messages in the order of the calls: index 0 is the blank name and
  // index 2 the duration of 5941.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 6u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Le nom d'un professeur ne peut pas être vide.");
  EXPECT_EQ(reponses.MessagesAffiches()[2].Texte,
            "La durée doit être comprise entre 0h00 et 99h00.");
  EXPECT_EQ(Id::Valeur(e.Dupont, TChamp::Nom), "Dupont");
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->QuotiteService, 18 * 60);
  // 99 hours is taken.
  EXPECT_TRUE(En::ModifierQuotiteService(e.Dupont, 5940));
}

TEST(FicheEnseignementProfesseur, NoOtherEstablishmentClearsItsDuration) {
  EcoleGrilles e;
  ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Hugo"));
  const std::uint32_t hugo = WinEtablissementVS::Unite().NumeroCourant();
  ASSERT_TRUE(En::ModifierEtablissementVS(e.Dupont, hugo));
  // A duration other than zero has to be stored first, otherwise the zero found at the end would
  // prove nothing.
  ASSERT_TRUE(En::ModifierDureeComplementaire(e.Dupont, 180));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->EtablissementVS, hugo);
  // Zero stands for no other establishment. This one call has to reset both fields, as the
  // duration is not touched again before it is read.
  ASSERT_TRUE(En::ModifierEtablissementVS(e.Dupont, 0));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->EtablissementVS, 0u);
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->DureeComplementaireService, 0);
}

}  // namespace
}  // namespace zem::tests
