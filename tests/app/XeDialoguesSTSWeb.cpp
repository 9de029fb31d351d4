// The store's dialogs the runs of the national staff-and-services file open,
// as the running program gives them: the grid and identity of the new base a
// build starts from, the establishment a second base's import completes, and
// the identity of a second establishment.

#include <gtest/gtest.h>

#include "ProgrammeDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "exchange/stsweb/ImportExport.h"
#include "model/relations/WinEtablissement.h"
#include "store/MultiFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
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

// A display and its list that only count their refreshes.
class FicheComptee : public IFicheAffichage {
 public:
  const char* ClasseFiche() const override { return "TFicheComptee"; }
  void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
  void Entrer() override {}
  void Sortir() override {}
  void Actualiser(std::int32_t) override { ++Actualisations; }
  bool EstVisible() override { return true; }
  void Attacher(QWidget*) override {}
  void Detacher() override {}
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return false; }
  int Actualisations = 0;
};

class ListeComptee : public IAffichageListe {
 public:
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    return false;
  }
  void Actualiser(std::uint8_t) override { ++Actualisations; }
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches, std::int32_t& selectionnes) override {
    total = affiches = selectionnes = 0;
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal& t) override { return t.NombreElements(); }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& t) override { return t.NombreElements(); }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal& t) override { return t.NombreElements(); }
  void MettreAJourBoutonComposantes() override {}
  int Actualisations = 0;
};

TEST_F(DialoguesSTSWeb, TheTeachersUpdateRefreshesTheListAndTheSheetBesideIt) {
  // The sheet beside the teachers' list may show a teacher the update
  // changed (his birth date): both are refreshed, not the list alone.
  choix_ = {"College.ZEM"};
  RemplirNouvelleBase();
  ASSERT_TRUE(ImportExport::Services.InitialiserNouvelleBase());
  TCompositionAffichage* avant = WinAffichage::CompositionCourante();
  FicheComptee fiche;
  auto liste = std::make_shared<ListeComptee>();
  TCompositionAffichage composition;
  composition.Fiche = &fiche;
  composition.Liste = liste;
  WinAffichage::DefinirCompositionCourante(&composition);
  // No file chosen: the run stops at its dialog, the displays still follow.
  ASSERT_TRUE(WinCommandesMenus::ExecuterOperation("FrameChoixImportSTSWEB.MettreAJourVS", 4));
  WinAffichage::DefinirCompositionCourante(avant);
  EXPECT_EQ(liste->Actualisations, 1);
  EXPECT_EQ(fiche.Actualisations, 1);
}

}  // namespace
}  // namespace zem
