// The store's dialogs the runs of the national staff-and-services file open,
// as the running program gives them: the grid and identity of the new base a
// build starts from, the establishment a second base's import completes, and
// the identity of a second establishment.

#include <gtest/gtest.h>

#include "ProgrammeDeTest.h"
#include "exchange/stsweb/ImportExport.h"
#include "model/relations/WinEtablissement.h"
#include "store/MultiFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem {
namespace {

class DialoguesSTSWeb : public tests::ProgrammeDeTest {};

TEST_F(DialoguesSTSWeb, ABuildStartsFromTheGridOfANewBaseAndTheEstablishmentIsCompletedInItsDialog) {
  ASSERT_TRUE(ImportExport::Services.InitialiserNouvelleBase);
  ASSERT_TRUE(ImportExport::Services.SaisirEtablissement);
  choix_ = {"College.ZEM"};
  RemplirNouvelleBase();
  ASSERT_TRUE(ImportExport::Services.InitialiserNouvelleBase());
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(principal));
  EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), "0751234A");

  // Cancelled, the establishment keeps its number; validated, it takes the one typed.
  struct {
    bool valider;
    const char* numero;
  } const cas[] = {{false, "0759999Z"}, {true, "0754321B"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    SurFiche<TFicheSaisieEtablissement>([&](TFicheSaisieEtablissement* f) {
      f->EditNumero->clear();
      Taper(f->EditNumero, c.numero);
      (c.valider ? f->BtnValider : f->BtnAnnuler)->click();
    });
    EXPECT_EQ(ImportExport::Services.SaisirEtablissement(principal), c.valider);
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(principal));
    EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), c.valider ? c.numero : "0751234A");
  }
}

TEST_F(DialoguesSTSWeb, TheSecondEstablishmentIsEnteredInItsOwnDialogAndGivenBackWhenValidated) {
  const auto& saisir = ImportExport::Services.SaisirDeuxiemeEtablissement;
  ASSERT_TRUE(saisir);
  // A base whose kinds of establishment the dialog offers.
  choix_ = {"College.ZEM"};
  RemplirNouvelleBase();
  ASSERT_TRUE(ImportExport::Services.InitialiserNouvelleBase());
  struct {
    bool valider;
    const char* numero;
  } const cas[] = {{false, "0759999Z"}, {true, "0754321B"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    SurFiche<TFicheSaisieEtablissement>([&](TFicheSaisieEtablissement* f) {
      EXPECT_EQ(f->Caption(), "Deuxième établissement");
      // Nothing of the main establishment is shown.
      EXPECT_EQ(DepuisQString(f->EditNom->text()), "");
      Taper(f->EditNom, "Collège Victor Hugo");
      Taper(f->EditNumero, c.numero);
      f->CBTypeEtablissement->setCurrentIndex(1);
      emit f->CBTypeEtablissement->activated(1);
      (c.valider ? f->BtnValider : f->BtnAnnuler)->click();
    });
    std::string numero, nom;
    std::uint32_t genre = 0;
    const std::uint32_t etablissements = WinEtablissement::NombreDEtablissements();
    EXPECT_EQ(saisir(numero, nom, genre), c.valider);
    // The caller creates it: the dialog adds no establishment.
    EXPECT_EQ(WinEtablissement::NombreDEtablissements(), etablissements);
    if (c.valider) {
      EXPECT_EQ(numero, c.numero);
      EXPECT_EQ(nom, "Collège Victor Hugo");
      EXPECT_NE(genre, 0u);
    }
  }
}

}  // namespace
}  // namespace zem
