// The commands that give one parameter to every selected resource: the
// row chosen, the confirmation of several items, what each table receives
// (and what it refuses, named in one message), the site kept to rooms
// outside room groups, the level's propagation to groups, the head count by
// list kind, the display beside the list refreshed, and the changes kept
// through a save and reopen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "generateur/ProgrammeDeBase.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"

namespace zem::tests {
namespace {

namespace MS = WinAffRessource;

// The current list of a kind, its selection, items standing for resources
// of the kind's genre, and
// the choice answered by a scripted row. An item with 0x10000 stands for a
// part, with 0x20000 for a class.
struct Commandes : EcoleGrilles {
  TCompositionAffichage Composition;
  std::vector<MS::TChoixParametre> Choix;
  std::uint32_t Rang = 1;
  std::int32_t Nombre = 0;
  std::vector<bool> Coches;
  bool ReponseCase = true;

  Commandes() {
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GroupeDeTravailCourant = 3;
    const auto element = [](std::uint32_t genre) {
      return [genre](std::uint32_t e, std::uint32_t& n, std::uint32_t& g) {
        n = e & 0xFFFF;
        g = (e & 0x20000) != 0 ? 2 : (e & 0x10000) != 0 ? 3 : genre;
        return true;
      };
    };
    WinAffichage::InfosListe(2).ElementVersRessource = element(0);
    WinAffichage::InfosListe(3).ElementVersRessource = element(2);
    WinAffichage::InfosListe(5).ElementVersRessource = element(1);
    WinAffichage::InfosListe(6).ElementVersRessource = element(4);
    MS::ServicesModification.Choisir = [this](const MS::TChoixParametre& c) {
      Choix.push_back(c);
      return Rang;
    };
    MS::ServicesModification.SaisirNombre = [this](std::int32_t& v) {
      Nombre = v;
      v = 17;
      return true;
    };
    MS::ServicesModification.ConfirmerAvecCase = [this](const std::string&, const std::string&,
                                                         bool& coche) {
      Coches.push_back(coche);
      return ReponseCase;
    };
  }
  ~Commandes() {
    MS::ServicesModification = {};
    for (std::uint32_t k : {2u, 3u, 5u, 6u}) {
      WinAffichage::InfosListe(k).ElementVersRessource = nullptr;
      Traces::ViderListe(WinAffichage::InfosListe(k).Selection);
    }
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
  }
  void Selectionner(std::uint8_t genreListe, const std::vector<std::uint32_t>& elements) {
    Composition.GenreListe = genreListe;
    TListeNumeros& s = WinAffichage::InfosListe(genreListe).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t e : elements) Traces::InsererTrie(e, s);
  }
  static std::uint32_t Civilite(std::uint32_t p) {
    return WinProfesseur::Unite().Valeur(p, &TProfesseur::Civilite);
  }
  static std::uint32_t CiviliteAuRang(std::uint32_t r) {
    return Xi::NumeroAuRang(WinCivilite::Unite().Handle(), r, WinCivilite::IndexLibelle);
  }
};

// The display beside the list, counting its refreshes.
class AffichageCompte : public IFicheAffichage {
 public:
  int Actualisations = 0;
  const char* ClasseFiche() const override { return "AffichageCompte"; }
  void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
  void Entrer() override {}
  void Sortir() override {}
  void Actualiser(std::int32_t) override { ++Actualisations; }
  bool EstVisible() override { return true; }
  void Attacher(QWidget*) override {}
  void Detacher() override {}
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return true; }
};

// A change made shows at once on the sheet beside the list (a teacher's
// identity sheet showed his former civility until another row was chosen);
// a command given up refreshes nothing.
TEST(ModificationSelection, TheDisplayBesideTheListIsRefreshedAfterAChange) {
  Commandes t;
  AffichageCompte affichage;
  t.Composition.Fiche = &affichage;
  t.Selectionner(2, {t.Dupont});
  t.Rang = 2;
  MS::ModifierCiviliteSelection();
  EXPECT_EQ(affichage.Actualisations, 1);
  MS::ModifierHSMaxSelection();
  EXPECT_EQ(affichage.Actualisations, 2);
  t.Selectionner(3, {t.c6A});
  MS::ModifierEffectifSelection();
  EXPECT_EQ(affichage.Actualisations, 3);
  t.Rang = 0;  // the pop-up closed without a choice
  t.Selectionner(2, {t.Dupont});
  MS::ModifierCiviliteSelection();
  EXPECT_EQ(affichage.Actualisations, 3);
  t.Composition.Fiche = nullptr;
}

TEST(ModificationSelection, CivilityIsConfirmedForSeveralTeachersOnlyAndKeptThroughASave) {
  struct Cas {
    std::vector<const char*> professeurs;
    std::vector<std::int32_t> reponses;  // the confirmation's answers
    bool change;
  };
  const Cas cas[] = {
      {{"Dupont"}, {}, true},                            // one: no question
      {{"Dupont", "Martin", "Bernard"}, {mrYes}, true},  // three: asked, Yes
      {{"Dupont", "Martin"}, {mrNo}, false},             // No: nothing changes
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.professeurs.size());
    Commandes t;
    const std::uint32_t numeros[] = {t.Dupont, t.Martin, t.Bernard};
    std::vector<std::uint32_t> choisis(numeros, numeros + c.professeurs.size());
    t.Selectionner(2, choisis);
    t.Rang = 3;
    const std::uint32_t voulue = Commandes::CiviliteAuRang(3);
    ASSERT_NE(voulue, 0u);
    ReponsesScriptees reponses;
    for (std::int32_t r : c.reponses) reponses.Repondre(r);
    MS::ModifierCiviliteSelection();
    ASSERT_EQ(t.Choix.size(), 1u);
    EXPECT_EQ(t.Choix[0].NombreLignes, WinCivilite::NombreDeCivilites());
    EXPECT_EQ(t.Choix[0].Texte(0, 0), "(aucune)");
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.reponses.size());
    for (std::uint32_t p : choisis) EXPECT_EQ(Commandes::Civilite(p) == voulue, c.change);
  }
  // Through a save and reopen.
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Civilites.ZEM");
  {
    Commandes t;
    t.Selectionner(2, {t.Dupont, t.Martin});
    t.Rang = 2;
    const std::uint32_t voulue = Commandes::CiviliteAuRang(2);
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    MS::ModifierCiviliteSelection();
    const std::string libelle = WinCivilite::LibelleCivilite(voulue);
    // Read back as the program's own version wrote it.
    const Version::TFournisseurVersion ancienne = Version::Services.FournisseurVersion;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    const bool lue = generateur::ChargerBase(fichier, 0);
    Version::Services.FournisseurVersion = ancienne;
    ASSERT_TRUE(lue);
    for (std::uint32_t p : {t.Dupont, t.Martin})
      EXPECT_EQ(WinCivilite::LibelleCivilite(Commandes::Civilite(p)), libelle);
  }
}

// A value a table refuses leaves that resource as it was, the others are
// changed, and the resources left are named once.
TEST(ModificationSelection, AResourceATableRefusesIsNamedInOneMessage) {
  Commandes t;
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  t.Selectionner(2, {defaut, t.Martin});
  t.Rang = 21;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes).Repondre(mrOk);
  MS::ModifierHSMaxSelection();
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Martin, &TProfesseur::MaxHeuresServices), 600);
  EXPECT_NE(WinProfesseur::Unite().Valeur(defaut, &TProfesseur::MaxHeuresServices), 600);
  const auto messages = reponses.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].Genre, gmInformation);
  EXPECT_NE(messages[1].Texte.find("n'ont pas été modifiés"), std::string::npos);
}

TEST(ModificationSelection, OvertimeOffersTwentyOneHalfHoursAndDisciplinesStartWithNone) {
  Commandes t;
  t.Selectionner(2, {t.Dupont});
  for (const auto& [rang, minutes] : {std::pair{1u, 0}, std::pair{2u, 30}, std::pair{21u, 600}}) {
    t.Rang = rang;
    MS::ModifierHSMaxSelection();
    EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::MaxHeuresServices), minutes);
  }
  EXPECT_EQ(t.Choix.back().NombreLignes, 21u);
  // Beyond the rows: nothing.
  t.Rang = 22;
  MS::ModifierHSMaxSelection();
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::MaxHeuresServices), 600);

  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  t.Choix.clear();
  t.Rang = 2;
  MS::ModifierDisciplineSelection();
  ASSERT_EQ(t.Choix.size(), 1u);
  EXPECT_EQ(t.Choix[0].Texte(0, 0), "Aucune");
  EXPECT_EQ(t.Choix[0].Texte(1, 0), "LETTRES");
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::Discipline), lettres);
  // The first row: the default discipline.
  t.Rang = 1;
  MS::ModifierDisciplineSelection();
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::Discipline),
            WinDiscipline::NumeroDisciplineParDefaut());
}

// A text typed over the disciplines goes to the first whose label is not
// below it, case ignored, in the order of the rows; past the last, the last.
TEST(ModificationSelection, TheDisciplinesChoiceGoesToTheTypedLabel) {
  Commandes t;
  for (const auto& [nom, libelle] : {std::pair{"LET", "Lettres"}, std::pair{"MAT", "Mathématiques"},
                                     std::pair{"EPS", "Éducation physique"}}) {
    ASSERT_TRUE(WinDiscipline::CreerDiscipline(nom));
    ASSERT_TRUE(WinDiscipline::ModifierLibelleDisciplineCourante(libelle));
  }
  const MS::TChoixParametre choix = MS::ChoixDisciplines("Disciplines");
  ASSERT_TRUE(choix.Parseur);
  // The label of the row a text goes to (rows counted from 1).
  const auto libelle = [&choix](const std::string& texte) {
    const std::uint32_t r = choix.Parseur(texte);
    return r >= 1 && r <= choix.NombreLignes ? choix.Texte(r - 1, 1) : std::string("?");
  };
  EXPECT_EQ(libelle("ma"), "Mathématiques");
  EXPECT_EQ(libelle("L"), "Lettres");
  EXPECT_EQ(libelle("Lz"), "Mathématiques");
  EXPECT_EQ(libelle("zzz"), choix.Texte(choix.NombreLignes - 1, 1));
  const std::uint32_t position = WinDiscipline::Unite().NumeroCourant();
  MS::ChercherDiscipline("ma");
  EXPECT_EQ(WinDiscipline::Unite().NumeroCourant(), position);
}

// Only the rooms outside room groups take the site; when every selected room
// is in a group, the message alone.
TEST(ModificationSelection, TheSiteGoesOnlyToRoomsOutsideRoomGroups) {
  Commandes t;
  ASSERT_TRUE(WinSalle::CreerSalle("Labo"));
  const std::uint32_t labo = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(t.s101, labo, 1));
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  const std::uint32_t rangAnnexe = Xi::RangDe(WinSite::Unite().Handle(), annexe, WinSite::IndexNom);
  const std::uint32_t avant = WinSalle::Unite().Valeur(labo, &TSalle::Site);
  {
    t.Selectionner(6, {labo});
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    MS::ModifierSiteSelection();
    EXPECT_TRUE(t.Choix.empty());
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(WinSalle::Unite().Valeur(labo, &TSalle::Site), avant);
  }
  t.Selectionner(6, {labo, t.s102});
  t.Rang = rangAnnexe;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  MS::ModifierSiteSelection();
  EXPECT_EQ(WinSalle::Unite().Valeur(t.s102, &TSalle::Site), annexe);
  EXPECT_EQ(WinSalle::Unite().Valeur(labo, &TSalle::Site), avant);
}

TEST(ModificationSelection, TheLevelAsksToPropagateToGroupsAndAGroupListChangesOnlyGroups) {
  Commandes t;
  ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième"));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(t.groupe, t.g1, 3));
  t.Rang = 2;
  const std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(1);
  ASSERT_NE(niveau, 0u);
  {
    // One class whose part is in a group: the question alone, answered Yes.
    t.Selectionner(3, {t.c6A});
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    MS::ModifierNiveauSelection();
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("répercuter"), std::string::npos);
    EXPECT_TRUE(t.Coches.empty());
    EXPECT_EQ(WinClasse::Unite().Valeur(t.c6A, &TClasse::Niveau), niveau);
  }
  {
    // Several: one dialog with the box ticked; refused, nothing changes.
    t.Rang = 1;
    t.ReponseCase = false;
    t.Selectionner(3, {t.c6A, t.c5B});
    MS::ModifierNiveauSelection();
    EXPECT_EQ(t.Coches, std::vector<bool>{true});
    EXPECT_EQ(WinClasse::Unite().Valeur(t.c6A, &TClasse::Niveau), niveau);
  }
  {
    // A groups list: only the groups' rows.
    t.Rang = 2;
    const std::uint32_t niveau5B = WinClasse::Unite().Valeur(t.c5B, &TClasse::Niveau);
    t.Selectionner(5, {t.groupe, t.c5B | 0x20000});
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    MS::ModifierNiveauSelection();
    EXPECT_EQ(WinGroupe::Unite().Valeur(t.groupe, &TGroupe::Niveau), niveau);
    EXPECT_EQ(WinClasse::Unite().Valeur(t.c5B, &TClasse::Niveau), niveau5B);
  }
}

TEST(ModificationSelection, AHeadCountGoesToClassesAndPartsOnlyFromTheClassesList) {
  Commandes t;
  ASSERT_TRUE(WinClasse::ModifierEffectifClasse(t.c6A, 28));
  {
    t.Selectionner(5, {t.groupe, t.c6A | 0x20000});
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    MS::ModifierEffectifSelection();
    EXPECT_EQ(WinGroupe::Unite().Valeur(t.groupe, &TGroupe::Effectif), 17);
    EXPECT_EQ(WinClasse::Unite().Valeur(t.c6A, &TClasse::Effectif), 28);
  }
  t.Selectionner(3, {t.c6A, t.g1 | 0x10000});
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  MS::ModifierEffectifSelection();
  EXPECT_EQ(t.Nombre, 28);  // the first item's head count offered
  EXPECT_EQ(WinClasse::Unite().Valeur(t.c6A, &TClasse::Effectif), 17);
  EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(t.g1, &TPartieDeClasse::Effectif), 17);
}


// Every other command's change kept through a save and reopen: the
// discipline and maximum of overtime of teachers, the site of a room, the
// level of a class carried to its group, the head count of classes.
TEST(ModificationSelection, EachCommandsChangeIsKeptThroughASaveAndReopen) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Commandes.ZEM");
  Commandes t;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième"));
  ASSERT_TRUE(WinNiveau::CreerNiveau("Cinquième"));
  // The first level of the pop-up that is not the class's own.
  const std::uint32_t ancien = WinClasse::Unite().Valeur(t.c6A, &TClasse::Niveau);
  std::uint32_t rangNiveau = 2;
  while (WinPrApp::ChercherNiveauParNumero(rangNiveau - 1) == ancien) ++rangNiveau;
  const std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(rangNiveau - 1);
  ASSERT_NE(niveau, 0u);
  // The group shares its component's level, so the class's change reaches it.
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(t.groupe, t.g1, 3));
  ASSERT_TRUE(WinGroupe::ModifierNiveauGroupe(t.groupe, ancien));
  ReponsesScriptees reponses;

  t.Selectionner(2, {t.Dupont, t.Martin});
  t.Rang = Xi::RangDe(WinDiscipline::Unite().Handle(), lettres, WinDiscipline::IndexLibelleNom);
  reponses.Repondre(mrYes);
  MS::ModifierDisciplineSelection();
  t.Selectionner(2, {t.Bernard});
  t.Rang = 5;
  MS::ModifierHSMaxSelection();
  t.Selectionner(6, {t.s102});
  t.Rang = Xi::RangDe(WinSite::Unite().Handle(), annexe, WinSite::IndexNom);
  MS::ModifierSiteSelection();
  t.Selectionner(3, {t.c6A});
  t.Rang = rangNiveau;
  reponses.Repondre(mrYes);  // carried to its groups
  MS::ModifierNiveauSelection();
  t.Selectionner(3, {t.c6A, t.c5B});
  reponses.Repondre(mrYes);
  MS::ModifierEffectifSelection();
  ASSERT_EQ(reponses.MessagesAffiches().size(), 3u);

  const auto verifier = [&] {
    for (std::uint32_t p : {t.Dupont, t.Martin})
      EXPECT_EQ(WinDiscipline::NomDiscipline(WinProfesseur::Unite().Valeur(p, &TProfesseur::Discipline)),
                "LETTRES");
    EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Bernard, &TProfesseur::MaxHeuresServices), 120);
    EXPECT_EQ(WinSite::NomSite(WinSalle::Unite().Valeur(t.s102, &TSalle::Site)), "Annexe");
    EXPECT_EQ(WinClasse::Unite().Valeur(t.c6A, &TClasse::Niveau), niveau);
    EXPECT_EQ(WinGroupe::Unite().Valeur(t.groupe, &TGroupe::Niveau), niveau);
    for (std::uint32_t c : {t.c6A, t.c5B}) EXPECT_EQ(WinClasse::Unite().Valeur(c, &TClasse::Effectif), 17);
  };
  verifier();
  const Version::TFournisseurVersion ancienne = Version::Services.FournisseurVersion;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  const bool lue = generateur::ChargerBase(fichier, 0);
  Version::Services.FournisseurVersion = ancienne;
  ASSERT_TRUE(lue);
  verifier();
}

}  // namespace
}  // namespace zem::tests
