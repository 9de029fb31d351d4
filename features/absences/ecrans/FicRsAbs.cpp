#include "features/absences/ecrans/FicRsAbs.h"

#include "features/absences/WinAffAbsence.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace R = WinResumeAbsence;
using Traduction::Traduire;

const Traduction::TTexte TextesResumeAbsence[] = {
    {"FicRsAbsTitre", "Cours non assurés"},
    {"FicRsAbsPatientez", "Calcul du résumé des absences..."},
    {"FicRsAbsPeriode", "Période :"},
    {"FicRsAbsTri1", "1"},
    {"FicRsAbsTri2", "2"},
    {"FicrsabsProfesseur", "Professeur"},
    {"FicrsabsMatiere", "Matière"},
    {"FicrsabsClasse", "Classes"},
    {"FicRsAbsHintColMois", "Le mois"},
    {"FicRsAbsHintColJour", "Le jour de la semaine"},
    {"FicRsAbsHintColDate", "La date"},
    {"FicRsAbsHintColDebutCours", "L'heure de début du cours"},
    {"FicRsAbsHintColDureeCours", "La durée non assurée"},
    {"FicRsAbsHintColCouleurMatiere", "La couleur de la matière"},
    {"FicRsAbsHintColNomProf", "Le professeur absent"},
    {"FicRsAbsHintColLibelleMatiere", "La matière"},
    {"FicRsAbsHintColNomClasse", "Les classes et groupes"},
    {"FicRsAbsHintColNomMotif", "Le motif de l'absence"},
    {"FicRsAbsHintColStatutMotif", "Le statut du motif"},
    {"FicRsAbsHintColRemplacant", "Ce qu'est devenu le cours"},
    {"FicRsAbsConfigurationListe", "Afficher"},
    {"FicRsAbsAfficherCumul2", "les cumuls selon le premier tri"},
    {"FicRsAbsAfficherCumul", "les cumuls selon le second tri"},
    {"FicRsAbsAfficherCoursNonAssure", "les cours non assurés"},
    {"FicRsAbsHintConfiguration", "Les lignes à afficher"},
};

using TTexte = std::string (*)(const TLigneResumeAbsence&);
struct TColonne {
  const char* Nom;
  const char* Titre;
  const char* Bulle;
  int Largeur;
  TTexte Texte;
  std::uint32_t Format;
};
const TColonne Colonnes[] = {
    {"ColMois", "FicrsabsMois", "FicRsAbsHintColMois", 45, &R::TexteMois, DT_LEFT},
    {"ColJour", "FicrsabsJour", "FicRsAbsHintColJour", 40, &R::TexteJour, DT_LEFT},
    {"ColDate", "FicrsabsDate", "FicRsAbsHintColDate", 80, &R::TexteDate, DT_RIGHT},
    {"ColDebutCours", "FicrsabsDebutCours", "FicRsAbsHintColDebutCours", 60, &R::TexteDebutCours, DT_RIGHT},
    {"ColDureeCours", "FicrsabsDureeCours", "FicRsAbsHintColDureeCours", 60, &R::TexteDureeCours, DT_RIGHT},
    {"ColCouleurMatiere", nullptr, "FicRsAbsHintColCouleurMatiere", 30, nullptr, DT_LEFT},
    {"ColNomProf", "FicrsabsProfesseur", "FicRsAbsHintColNomProf", 130, &R::TexteProfesseur, DT_LEFT},
    {"ColLibelleMatiere", "FicrsabsMatiere", "FicRsAbsHintColLibelleMatiere", 150, &R::TexteMatiere, DT_LEFT},
    {"ColNomClasse", "FicrsabsClasse", "FicRsAbsHintColNomClasse", 100, &R::TexteClasses, DT_LEFT},
    {"ColNomMotif", "FicrsabsMotif", "FicRsAbsHintColNomMotif", 140, &R::TexteMotif, DT_LEFT},
    {"ColStatutMotif", "FicrsabsStatut", "FicRsAbsHintColStatutMotif", 30, nullptr, DT_CENTER},
    {"ColRemplacant", "FicrsabsRemplacant", "FicRsAbsHintColRemplacant", 90, &R::TexteRemplacant, DT_LEFT},
};

std::vector<std::size_t> OrdreResume;

const TLigneResumeAbsence* LigneResume(int ligne) {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= OrdreResume.size()) return nullptr;
  return &R::Lignes()[OrdreResume[static_cast<std::size_t>(ligne)]];
}

}  // namespace

namespace FicRsAbs {

std::uint8_t ModeDe(bool cumuls1, bool cumuls2, bool details, std::uint8_t avant) {
  if (cumuls1 && cumuls2) return details ? 0 : 2;
  if (cumuls1) return details ? 5 : 3;
  if (cumuls2) return details ? 6 : 4;
  return details ? 1 : avant;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesResumeAbsence);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "SERV", "LISTE", {"TFicheResumeAbsence", [] { return new TFicheResumeAbsence; }});
  WinAffAbsence::Services.AjusterDatesResume = [] {
    if (Actif && Instance) Instance->AjusterDates();
  };
}

void Finaliser() {
  delete Instance;
  Instance = nullptr;
  Actif = false;
}

}  // namespace FicRsAbs

TFicheResumeAbsence::TFicheResumeAbsence(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicRsAbs::Instance);
  setObjectName(QStringLiteral("FicheResumeAbsence"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelResumeAbsences"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 3, 2, 3);
  colonne->setSpacing(3);
  PanelTitreResumeAbs = new TXeSkinPanelTitre(fond);
  PanelTitreResumeAbs->setObjectName(QStringLiteral("PanelTitreResumeAbs"));
  PanelTitreResumeAbs->SetTypeTitre(TT_Principal);
  PanelTitreResumeAbs->setFixedHeight(23);
  colonne->addWidget(PanelTitreResumeAbs);
  PanelCombo = FicPeriodeAbsence::Creer(
      fond, "FicRsAbsPeriode", "FicRsAbsLabelDu", "FicRsAbsLabelAu", [this] { ComboPeriodeChange(); },
      [this] { DateDebutPickerDateChange(); }, [this] { DateFinPickerDateChange(); });
  colonne->addWidget(PanelCombo.PanelDates);
  ListeResumeAbsence = new TXeSkinListe(fond);
  ListeResumeAbsence->setObjectName(QStringLiteral("ListeResumeAbsence"));
  ListeResumeAbsence->SetDefaultRowHeight(19);
  colonne->addWidget(ListeResumeAbsence, 1);
  DefinirColonnes();
}

TFicheResumeAbsence::~TFicheResumeAbsence() {
  if (FicRsAbs::Instance == this) FicRsAbs::Instance = nullptr;
}

std::string TFicheResumeAbsence::TitreAffichage() const { return Traduire("FicRsAbsTitre"); }

void TFicheResumeAbsence::DefinirColonnes() {
  TXeSkinListe& l = *ListeResumeAbsence;
  l.SupprimerColonnes();
  for (const TColonne& col : Colonnes) {
    const TColonne c = col;
    auto titre = [c](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0 || !c.Titre) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 2, 2, Traduire(c.Titre), DT_CENTER);
    };
    auto cellule = [c](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      const TLigneResumeAbsence* x = LigneResume(ligne - liste.FixedRows());
      if (!x) return;
      TCanevas& cv = liste.Canvas();
      const bool total = R::EstTotal(*x), cumul1 = R::EstCumul1(*x), cumul2 = R::EstCumul2(*x);
      const int niveau = total ? 1 : cumul1 ? 2 : cumul2 ? 3 : 4;
      cv.PinceauVide = false;
      cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, niveau, 4);
      cv.CouleurPolice = total && std::string(c.Nom) == "ColDureeCours" ? clWhite : clBlack;
      cv.Police.setBold(niveau < 4);
      cv.Police.setItalic(R::EstFusionnee(*x));
      // A cumul row writes only in its sort column (and the duration).
      bool ecrire = std::string(c.Nom) == "ColDureeCours" || niveau == 4;
      if (cumul1) ecrire = ecrire || R::ColonneTri1() == c.Nom;
      if (cumul2) ecrire = ecrire || R::ColonneTri2() == c.Nom;
      cv.RemplirRect(r);
      if (!ecrire) return;
      const std::string nom = c.Nom;
      if (nom == "ColCouleurMatiere") {
        if (R::EstFusionnee(*x)) return;
        cv.CouleurPinceau = static_cast<TColor>(x->CouleurMatiere);
        cv.RemplirRect(r.adjusted(2, 2, -2, -2));
        return;
      }
      if (nom == "ColStatutMotif") {
        if (x->Cours != 0 && x->CoEnseignement && x->RangProfesseur == 0) return;
        TMotifAbsence m{};
        if (!WinMotifAbsence::Unite().CopierArticle(x->Motif, &m)) return;
        cv.EcrireTexteCelluleSansFond(
            r, 2, 2, Traduire(m.StatutMotif != 0 ? "LettreBitmapPersonnel" : "LettreBitmapAdministratif"),
            DT_CENTER);
        return;
      }
      if (nom == "ColNomMotif" && niveau == 4 && !(x->CoEnseignement && x->RangProfesseur == 0)) {
        cv.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(x->Motif);
        cv.RemplirRect(QRect(r.left() + 2, r.top() + 2, 14, std::min(14, r.height() - 4)));
        cv.EcrireTexteCelluleSansFond(r.adjusted(16, 0, 0, 0), 2, 2, c.Texte(*x), DT_LEFT);
        return;
      }
      if (total && nom != "ColDureeCours") return;
      cv.EcrireTexteCelluleSansFond(r, 3, 2, c.Texte(*x), c.Format);
    };
    l.AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, Traduire(c.Bulle));
  }
  l.SetRowCount(1);
  l.SetFixedRows(1);
  l.SetNombreTris(2);
  l.SetColonneTri(1, R::ColonneTri1());
  l.SetColonneTri(2, R::ColonneTri2());
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeResumeAbsenceSurTrierColonnes(); };
  l.SetAvecBoutonCle(true);
  l.SetBulleBoutonCle(Traduire("FicRsAbsHintConfiguration"));
  l.OnBoutonCleClick = [this](TXeSkinListe&) { PanelTitreResumeAbsConfigurationClick(); };
}

void TFicheResumeAbsence::Entrer() {
  FicRsAbs::Actif = true;
  Actualiser(0);
}

void TFicheResumeAbsence::Sortir() {
  R::Vider();
  OrdreResume.clear();
  FicRsAbs::Actif = false;
}

void TFicheResumeAbsence::AjusterDates() { PanelCombo.Ajuster(); }

void TFicheResumeAbsence::Actualiser(std::int32_t) {
  AjusterDates();
  CalculerResume();
}

void TFicheResumeAbsence::CalculerResume() {
  Patience::ExecuterEnPatientant(Traduire("FicRsAbsPatientez"), [] { R::CalculerResume(); });
  AfficherLignes();
}

void TFicheResumeAbsence::Recalculer() {
  Patience::ExecuterEnPatientant(Traduire("FicRsAbsPatientez"), [] { R::RecalculerCles(); });
  AfficherLignes();
}

void TFicheResumeAbsence::AfficherLignes() {
  PanelTitreResumeAbs->SetCaption(Traduire("FicRsAbsTitre"));
  OrdreResume = R::Ordre();
  ListeResumeAbsence->InitialiserLignes(static_cast<int>(OrdreResume.size()), 2, 0);
  ListeResumeAbsence->update();
}

void TFicheResumeAbsence::ListeResumeAbsenceSurTrierColonnes() {
  R::ColonneTri1() = ListeResumeAbsence->GetColonneTri(1);
  R::ColonneTri2() = ListeResumeAbsence->GetColonneTri(2);
  Recalculer();
}

void TFicheResumeAbsence::PanelTitreResumeAbsConfigurationClick() {
  std::vector<TCaseConfirmation> cases = {
      {Traduire("FicRsAbsAfficherCumul2"), R::Cumuls1Affiches()},
      {Traduire("FicRsAbsAfficherCumul"), R::Cumuls2Affiches()},
      {Traduire("FicRsAbsAfficherCoursNonAssure"), R::DetailsAffiches()}};
  TBoutonsMessage boutons;
  boutons.Inclure(mdbOk);
  boutons.Inclure(mdbCancel);
  if (FicConfiNCheckBox::ConfirmerAvecCases(Traduire("FicRsAbsConfigurationListe"), cases,
                                            gmInformation, boutons) != 1)
    return;
  const std::uint8_t mode =
      FicRsAbs::ModeDe(cases[0].Coche, cases[1].Coche, cases[2].Coche, R::ModeAffichage);
  if (mode == R::ModeAffichage) return;
  R::ModeAffichage = mode;
  Recalculer();
}

void TFicheResumeAbsence::ComboPeriodeChange() {
  if (PanelCombo.ChangerPeriode()) CalculerResume();
}

void TFicheResumeAbsence::DateDebutPickerDateChange() {
  if (PanelCombo.ChangerDebut()) CalculerResume();
}

void TFicheResumeAbsence::DateFinPickerDateChange() {
  if (PanelCombo.ChangerFin()) CalculerResume();
}

}  // namespace zem
