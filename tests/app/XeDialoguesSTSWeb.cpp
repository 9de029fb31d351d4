// The store's dialogs the runs of the national staff-and-services file open,
// as the running program gives them: the grid and identity of the new base a
// build starts from, and the establishment a second base's import completes.

#include <gtest/gtest.h>

#include "ProgrammeDeTest.h"
#include "exchange/stsweb/ImportExport.h"
#include "model/relations/WinEtablissement.h"
#include "store/MultiFichier.h"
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

}  // namespace
}  // namespace zem
