// The detail behind a discipline's row of the hours per discipline: its
// needs by level and subject (every structure counted, even one without
// hours), a structure moved to another discipline; the contributions of its
// teachers (a quota below the discharge counting nothing), a provisional
// teacher made, a used name refused, quotas and restitution kept through a
// save; the window opened from the hours table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/forecast/WinServiceClassePrev.h"
#include "forecast/ui/FicAffichagePrevisionTRMD.h"
#include "forecast/ui/FicDetailBesoin.h"
#include "forecast/ui/PrevisionDeTest.h"
#include "forecast/ui/WinDetailBesoin.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/resources/WinPonderation.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The base written, freed and read back.
bool RelirePrevision(const std::string& fichier) {
  // Puts the previous version provider back when the function ends, on the early return of a
  // failed save as well as after the reload, so the global service is left as it was found.
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  // A failed save returns with the base still in memory. Otherwise the base is freed before the
  // reload, so a value checked afterwards comes from the file and not from what memory still held.
  if (!generateur::EnregistrerBase(fichier)) return false;
  generateur::LibererBase(0);
  return generateur::ChargerBase(fichier, 0);
}

using DetailBesoin = PrevisionTRMD;

// The four texts of a row, so that a whole list is compared in one assertion; the stream operator
// below makes its failure message readable.
struct VuBesoin {
  std::string Colonne1, Colonne2, Enseigne, Pondere;
  bool operator==(const VuBesoin&) const = default;
};
// Rows and columns are numbered from 1. The bound is the count of visible rows, so a folded
// subject gives one entry and its structures none.
std::vector<VuBesoin> Vus(const TDetailBesoin& d) {
  std::vector<VuBesoin> v;
  for (std::size_t i = 1; i <= d.LignesVisibles().size(); ++i)
    v.push_back({d.Texte(i, 1), d.Texte(i, 2), d.Texte(i, 3), d.Texte(i, 4)});
  return v;
}
std::ostream& operator<<(std::ostream& o, const VuBesoin& v) {
  return o << "{" << v.Colonne1 << " | " << v.Colonne2 << " | " << v.Enseigne << " | " << v.Pondere << "}";
}

TEST_F(DetailBesoin, NeedsByLevelAndSubjectUnfoldIntoTheirStructures) {
  TDetailBesoin d;
  d.Calculer(maths_, true);
  const std::string niveau(WinNiveau::LibelleNiveau(niveau_));
  // Two classes of 3 h, two split classes of 2 x 1 h.
  EXPECT_EQ(Vus(d), (std::vector<VuBesoin>{{niveau, "", "10h00", "10h00"},
                                           {"Mathématiques", "2 cl. / 4 gr.", "10h00", "10h00"}}));
  // The structures are counted while still folded: two classes and two sets of groups make 4,
  // although two rows show. The 4 gr. of the subject counts groups, two in each set.
  EXPECT_EQ(d.NombreDetails(), 4u);
  // The argument is a visible row: 1 is the level, 2 the subject. Unfolding adds four rows below
  // the subject, 2 + 4 = 6, so it is still row 2 when folded again.
  ASSERT_TRUE(d.Basculer(2));
  const auto v = Vus(d);
  ASSERT_EQ(v.size(), 6u);
  // The classes before the groups, each named.
  EXPECT_EQ(v[2], (VuBesoin{"", "1A", "3h00", "3h00"}));
  EXPECT_EQ(v[3], (VuBesoin{"", "1B", "3h00", "3h00"}));
  EXPECT_EQ(v[4], (VuBesoin{"", "2 groupes (1A)", "2h00", "2h00"}));
  EXPECT_EQ(v[5], (VuBesoin{"", "2 groupes (1B)", "2h00", "2h00"}));
  // A level line does not fold; the subject folds again.
  EXPECT_FALSE(d.Basculer(1));
  ASSERT_TRUE(d.Basculer(2));
  EXPECT_EQ(d.LignesVisibles().size(), 2u);
  // The rows agree with the hours table's weighted hours.
  TPrevisionTRMD t;
  // The two calculations run separately on the same base, so a rule changed in one of them alone
  // shows up here.
  t.Calculer(true);
  EXPECT_EQ(t.TexteTRMDPonderees(t.LigneDeDiscipline(maths_)), d.Texte(2, 4));
}

TEST_F(DetailBesoin, AStructureWithoutHoursHidesNoOtherStructure) {
  // The first structure's service loses its hours: its line and every later
  // one still reach a subject and the level's sums.
  std::uint32_t premiere = 0;
  // Returning true stops the walk at the first structure; a number left at 0 means that none was
  // met.
  WinStructureClassePrev::Unite().Parcourir(0, [&] {
    premiere = WinStructureClassePrev::Unite().NumeroCourant();
    return true;
  });
  ASSERT_NE(premiere, 0u);
  const std::uint32_t service = WinRelationStructureServiceClassePrev::PremierServiceDeStructure(premiere);
  auto& S = WinServiceClassePrev::Unite();
  ASSERT_TRUE(S.AllerA(service));
  // The fields change in the current record's buffer and reach the base with Modifier. This
  // service carries both the class hours and the split hours of its class, so 3 h and 2 x 1 h go
  // together: 10 h - 5 h = 5 h.
  S.Tampon()->DureeClasse = 0;
  S.Tampon()->DureeDedoublee = 0;
  ASSERT_TRUE(Xi::Modifier(S.Handle()));
  TDetailBesoin d;
  d.Calculer(maths_, true);
  EXPECT_EQ(d.NombreDetails(), 4u);
  const auto v = Vus(d);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].Colonne2, "2 cl. / 4 gr.");
  EXPECT_EQ(v[1].Enseigne, "5h00");
  EXPECT_EQ(v[0].Enseigne, "5h00");
}

TEST_F(DetailBesoin, AWeightingCountsInTheWeightedHoursOnly) {
  // A weighting of 1.5 on every service: 10 h taught weigh 15 h.
  if (!WinPonderation::AllerALaPonderationDeValeur(1500)) {
    ASSERT_TRUE(WinPonderation::CreerPonderation(1500, false));
  }
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  auto& S = WinServiceClassePrev::Unite();
  // The numbers are gathered first, because AllerA and Modifier in the second loop work on the
  // same current record as the walk. Returning false lets the walk go on.
  std::vector<std::uint32_t> services;
  S.Parcourir(0, [&] {
    services.push_back(S.NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : services) {
    ASSERT_TRUE(S.AllerA(s));
    S.Tampon()->Ponderation = p;
    ASSERT_TRUE(Xi::Modifier(S.Handle()));
  }
  TDetailBesoin d;
  d.Calculer(maths_, true);
  // Column 3 holds the hours taught, column 4 the weighted ones: 10 h x 1.5 = 15 h.
  EXPECT_EQ(d.Texte(1, 3), "10h00");
  EXPECT_EQ(d.Texte(1, 4), "15h00");
}

TEST_F(DetailBesoin, AStructureMovedToAnotherDisciplineKeepsThroughASave) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("GEOMETRI"));
  const std::uint32_t geometrie = WinDiscipline::Unite().NumeroCourant();
  TDetailBesoin d;
  d.Calculer(maths_, true);
  ASSERT_TRUE(d.Basculer(2));
  // The number is kept before the move, since row 3 shows another structure afterwards; it also
  // finds the structure again after the reload.
  const std::uint32_t structure = d.LigneVisible(3)->Structure;
  // A level or subject line, or the same discipline, moves nothing.
  EXPECT_FALSE(d.ModifierDiscipline(1, geometrie));
  EXPECT_FALSE(d.ModifierDiscipline(2, geometrie));
  EXPECT_FALSE(d.ModifierDiscipline(3, maths_));
  // The call refused here is accepted just below in modification mode, so the access mode alone
  // accounts for the refusal. The mode is global and has to be set back before the change.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EXPECT_FALSE(d.ModifierDiscipline(3, geometrie));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  ASSERT_TRUE(d.ModifierDiscipline(3, geometrie));
  // The move refreshes the rows without a new Calculer: 4 - 1 = 3 structures, 10 h - 3 h = 7 h,
  // and 2 + 3 = 5 visible rows.
  EXPECT_EQ(d.NombreDetails(), 3u);
  EXPECT_EQ(d.Texte(1, 3), "7h00");
  // The unfolded subject stays unfolded.
  EXPECT_EQ(d.LignesVisibles().size(), 5u);
  TPrevisionTRMD t;
  t.Calculer(true);
  EXPECT_EQ(t.TexteTRMDPonderees(t.LigneDeDiscipline(geometrie)), "3h00");
  DossierTemporaire dossier;
  ASSERT_TRUE(RelirePrevision(dossier.fichier("Prev.ZEM")));
  EXPECT_EQ(WinStructureClassePrev::DisciplineStructureClassePrev(structure), geometrie);
}

TEST_F(DetailBesoin, ContributionsCountWhatTheyShow) {
  // After the status come the quota, the discharge and the AHE, in minutes: here 18 h, none and 1
  // h.
  Professeur("UN", definitif_, 18 * 60, 0, 60);
  Professeur("TROIS", definitif_, 2 * 60, 3 * 60, 0);  // discharge above the quota
  Professeur("DEUX", provisoire_, 9 * 60, 0, 0);
  TApportsDiscipline a;
  // false lists the definitive teachers and true the provisional ones, so DEUX is absent here and
  // alone in the second list below.
  a.Calculer(maths_, false);
  ASSERT_EQ(a.Lignes().size(), 2u);
  struct VuApport {
    std::string Nom, AHE, Decharge, Quotite, Apport;
    bool operator==(const VuApport&) const = default;
  };
  const auto vu = [&](std::size_t l) { return VuApport{a.Texte(l, 1), a.Texte(l, 2), a.Texte(l, 3), a.Texte(l, 4), a.Texte(l, 5)}; };
  // In name order; the quota below the discharge shows no contribution and
  // takes none away from the total.
  EXPECT_EQ(vu(1), (VuApport{"TROIS A.", "0h00", "3h00", "2h00", ""}));
  EXPECT_EQ(vu(2), (VuApport{"UN A.", "1h00", "0h00", "18h00", "18h00"}));
  EXPECT_EQ(a.TexteTotal(2), "1h00");
  EXPECT_EQ(a.TexteTotal(3), "3h00");
  // The quotas add up to 2 h + 18 h = 20 h, TROIS included. The contributions give 18 h: the 2 h -
  // 3 h = -1 h of TROIS is dropped, where a plain sum would give 17 h.
  EXPECT_EQ(a.TexteTotal(4), "20h00");
  EXPECT_EQ(a.TexteTotal(5), "18h00");
  // The hours table counts the same.
  TPrevisionTRMD t;
  t.Calculer(true);
  EXPECT_EQ(t.TexteTRMDHeuresDefinitives(t.LigneDeDiscipline(maths_)), a.TexteTotal(5));
  TApportsDiscipline p;
  p.Calculer(maths_, true);
  ASSERT_EQ(p.Lignes().size(), 1u);
  EXPECT_EQ(p.Texte(1, 1), "DEUX A.");
}

TEST_F(DetailBesoin, AProvisionalTeacherQuotaAndRestitutionKeepThroughASave) {
  Professeur("UN", provisoire_, 18 * 60, 0, 0);
  TApportsDiscipline a;
  a.Calculer(maths_, true);
  ASSERT_EQ(a.Lignes().size(), 1u);
  // A used name is refused; an empty one too.
  EXPECT_EQ(a.Creer("UN"), TResultatNom::NomDejaUtilise);
  EXPECT_EQ(a.Creer("  "), TResultatNom::NomVide);
  ASSERT_EQ(a.Creer("Poste 1"), TResultatNom::Fait);
  ASSERT_EQ(a.Lignes().size(), 2u);
  // The creation leaves the new teacher current and the list refreshed. Rows count from 1, with 0
  // for not found, hence l - 1 into the vector.
  const std::size_t l = a.LigneDeProfesseur(WinProfesseur::Unite().NumeroCourant());
  ASSERT_NE(l, 0u);
  const std::uint32_t poste = a.Lignes()[l - 1].Professeur;
  // Extracted, to be found at once in the teachers' list.
  EXPECT_TRUE(WinProfesseur::Unite().Valeur(poste, &TProfesseur::EstExtrait));
  EXPECT_EQ(a.Renommer(l, "UN"), TResultatNom::NomDejaUtilise);
  ASSERT_EQ(a.Renommer(l, "POSTE MATHS"), TResultatNom::Fait);
  // The list is in name order, so a new name can move the row: it is looked up again from the
  // teacher's number.
  const std::size_t l2 = a.LigneDeProfesseur(poste);
  EXPECT_FALSE(a.ModifierQuotite(l2, WinDetailBesoin::QuotiteMaximale + 1));
  ASSERT_TRUE(a.ModifierQuotite(l2, 15 * 60));
  ASSERT_TRUE(WinDetailBesoin::ModifierRestitution(maths_, 90));
  // Consultation changes nothing.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  // The name is free and not blank, so the access mode alone explains this answer, which differs
  // from both name errors.
  EXPECT_EQ(a.Creer("Poste 2"), TResultatNom::Refuse);
  EXPECT_FALSE(a.ModifierQuotite(l2, 60));
  EXPECT_FALSE(WinDetailBesoin::ModifierRestitution(maths_, 0));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;

  DossierTemporaire dossier;
  ASSERT_TRUE(RelirePrevision(dossier.fichier("Prev.ZEM")));
  auto& P = WinProfesseur::Unite();
  ASSERT_TRUE(P.AllerA(poste));
  EXPECT_EQ(P.Tampon()->Nom.vue(), "POSTE MATHS");
  // Creer was given neither discipline nor status: both come from the list, calculated for the
  // provisional teachers of maths_.
  EXPECT_EQ(P.Tampon()->Discipline, maths_);
  EXPECT_TRUE(WinStatut::EstStatutProvisoire(P.Tampon()->Statut));
  EXPECT_EQ(P.Tampon()->QuotiteService, 15 * 60);
  EXPECT_EQ(WinDiscipline::RestitutionMoyensDiscipline(maths_), 90);
  TPrevisionTRMD t;
  t.Calculer(true);
  // 18 h of UN + 15 h of the new post = 33 h; the restitution of 90 minutes is written beside the
  // sum and not taken off it.
  EXPECT_EQ(t.TexteTRMDHeuresProvisoires(t.LigneDeDiscipline(maths_)), "33h00 - 1h30");
}

TEST_F(DetailBesoin, TheAllocationItsOvertimeAndADisciplinesHSAKeepThroughASave) {
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  // Declared before the form, the host outlives it and the panel placed inside it.
  QWidget hote;
  auto table = std::make_unique<TFicheAffichagePrevisionTRMD>();
  table->PanelAffichagePrevisionTRMD->setParent(&hote);
  table->Entrer();
  // The flag picks the figure: false writes the total allocation, true its overtime, as the values
  // read back below show.
  ASSERT_TRUE(table->ModifierDGH(false, 500 * 60));
  ASSERT_TRUE(table->ModifierDGH(true, 20 * 60));
  ASSERT_TRUE(table->Prevision->ModifierHSADiscipline(table->Prevision->LigneDeDiscipline(maths_), 150));
  // The form is left and destroyed before the base is freed and read again, so no window stands on
  // records that are gone.
  table->Sortir();
  table.reset();
  DossierTemporaire dossier;
  ASSERT_TRUE(RelirePrevision(dossier.fichier("Prev.ZEM")));
  EXPECT_EQ(WinPreference::InfosBaseCourante().TotalDGH, 500 * 60);
  EXPECT_EQ(WinPreference::InfosBaseCourante().HSADGH, 20 * 60);
  EXPECT_EQ(WinPreference::InfosBaseCourante().PrevisionParClasses, 1);
  TPrevisionTRMD t;
  t.Calculer();
  EXPECT_EQ(t.TexteTRMDHSA(t.LigneDeDiscipline(maths_)), "2h30");
  EXPECT_EQ(t.TexteTotalTRMDHSA(), "2h30");
}

TEST_F(DetailBesoin, AProvisionalTeacherIsDeletedOnlyOnceConfirmed) {
  Professeur("UN", provisoire_, 18 * 60, 0, 0);
  TApportsDiscipline a;
  a.Calculer(maths_, true);
  ASSERT_EQ(a.Lignes().size(), 1u);
  // The number is taken before the deletion, to question the base itself once the row is gone. The
  // same teacher is index 0 here and row 1 for Supprimer.
  const std::uint32_t p = a.Lignes()[0].Professeur;
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(a.Supprimer(1));
  }
  EXPECT_TRUE(WinProfesseur::Unite().Existe(p));
  EXPECT_EQ(a.Lignes().size(), 1u);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    ASSERT_TRUE(a.Supprimer(1));
  }
  EXPECT_FALSE(WinProfesseur::Unite().Existe(p));
  EXPECT_TRUE(a.Lignes().empty());
}

// The window driven as a user does.
TEST_F(DetailBesoin, TheWindowRefusesAUsedNameWithItsMessage) {
  Professeur("UN", provisoire_, 18 * 60, 0, 0);
  // Mode 2 lists the contributions of teachers, where mode 0 lists needs.
  TFicheDetailBesoin f(nullptr, 2, maths_, true);
  EXPECT_FALSE(f.BtnModifierDiscipline->isVisible());
  EXPECT_EQ(f.ListeDetail->GetFixedRows(), 2);
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(f.CreerProfesseur("UN"));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("FicDetailBesoinNomDejaDansListe"));
  EXPECT_EQ(f.Apports.Lignes().size(), 1u);
  ASSERT_TRUE(f.CreerProfesseur("NOUVEAU"));
  EXPECT_EQ(f.ListeDetail->GetRowCount() - f.ListeDetail->GetFixedRows(), 2);
  ASSERT_TRUE(f.SaisirRestitution(120));
  EXPECT_EQ(f.InputRestitutionDeMoyens->Caption(), "2h00");
}

TEST_F(DetailBesoin, AStructureMovedFromTheHoursTableWindowIsFollowedByTheTable) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("GEOMETRI"));
  const std::uint32_t geometrie = WinDiscipline::Unite().NumeroCourant();
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  QWidget hote;
  auto table = std::make_unique<TFicheAffichagePrevisionTRMD>();
  table->PanelAffichagePrevisionTRMD->setParent(&hote);
  hote.resize(1100, 600);
  table->PanelAffichagePrevisionTRMD->setGeometry(0, 0, 1100, 600);
  hote.show();
  table->Entrer();
  const std::size_t ligne = table->Prevision->LigneDeDiscipline(maths_);
  ASSERT_NE(ligne, 0u);
  EXPECT_TRUE(table->CelluleAvecDetail(2, ligne));
  EXPECT_FALSE(table->CelluleAvecDetail(6, ligne));  // no definitive teacher
  EXPECT_TRUE(table->CelluleAvecDetail(10, ligne));
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  bool vu = false;
  // The needs window: the subject unfolded, its first class moved.
  QTimer::singleShot(0, [&] {
    TFicheDetailBesoin* f = FicDetailBesoin::FicheDetailBesoin;
    if (!f) return;
    // At opening, before a structure is selected, the button shows but is disabled.
    vu = f->Mode == 0 && f->BtnModifierDiscipline->isVisible() && !f->BtnModifierDiscipline->isEnabled();
    // Unfolding changes the rows and Actualiser brings them to the list, where row 3 is then the
    // first class. The move asks one question, answered by the mrYes above, and the click on
    // BtnFermer lets OuvrirDetail return.
    f->Besoins.Basculer(2);
    f->Actualiser();
    f->ListeDetail->ListeInterne()->SelectionnerLigne(3);
    f->ModifierDisciplineVers(geometrie);
    f->BtnFermer->click();
  });
  // The cell's row is counted two further than the forecast row, which CelluleAvecDetail takes as
  // it is.
  ASSERT_TRUE(table->OuvrirDetail(2, static_cast<int>(ligne) + 2));
  EXPECT_TRUE(vu);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  table->Actualiser(0);
  EXPECT_EQ(table->Prevision->TexteTRMDPonderees(table->Prevision->LigneDeDiscipline(maths_)), "7h00");
  EXPECT_EQ(table->Prevision->TexteTRMDPonderees(table->Prevision->LigneDeDiscipline(geometrie)), "3h00");
  table->Sortir();
}

}  // namespace
}  // namespace zem::tests
