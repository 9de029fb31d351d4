#pragma once
// The week-set editor: one cell per week of the school year in a strip, with
// optional bands above and below it (the periods, the week numbers, the
// months), a label with a coloured square on the left (it can show how many
// weeks are selected) and an optional value box. It edits a set of weeks, or
// cuts the year into periods whose starts are markers on the period band.
// The editor stores nothing of the base: its owner gives the sets and dates
// and reads the edited set back when told of a change.
//
// Weeks are numbered from 1. The strip's cells are LargeurCellule wide, week
// i from x = (i - 1) * LargeurCellule + 1.

#include <QFont>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "ui/controls/ZemPanel.h"
#include "ui/controls/graphpan.h"

namespace zem {

class TCustomDomaine;

enum TypeModeEditionCustomDomaine : int {
  meDomaine,            // weeks toggled freely
  meDomaineCommeListe,  // selected as the rows of a list
  meUneSeuleSemaine,    // one week at most
  mePeriode,            // the year cut into periods
  meFrequence,          // period colours and holidays shown
};

enum TypeOptionCustomDomaineElement : int {
  Ocd_Nombres,  // each week's number in its cell
  Ocd_Rect3d,   // raised cells
  Ocd_Textes,   // one character of TexteDomaine per cell
};
using TypeOptionCustomDomaine = Ensemble<0, 2>;

// The strip of week cells.
class TCustomPanelDomaine : public TZemPanel {
  Q_OBJECT

 public:
  explicit TCustomPanelDomaine(TCustomDomaine& Editeur);

  TCustomDomaine& Editeur;
  int LargeurCellule = 1;
  bool SelectionEnCours = false;
  TypeDomaineHebdomadaire DomaineInitial;
  int SemaineSurvolee = -1;
  int SemaineAncre = 0;
  int SemaineCourante = 0;
  bool DernierAvecMaj = false;  // the last left press held Shift

  // (width - 1) div the number of weeks.
  void CalculerLargeurCellule();
  // The week under x (1 for x < 0, at most the number of weeks).
  int SemaineEnX(int x) const;
  QRect RectangleSemaine(int Semaine) const;
  // The week bubble: shown for a week (after a delay when hovering), hidden.
  void AfficherBulle(int Semaine, bool Differer);
  void MasquerBulle();

 protected:
  void Peindre(TCanevas& Canevas) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void ActivationChangee() override;

 private:
  // The x of the mouse kept within the zone of a selection.
  int XConfine(int x) const;
  void ChangerSurvol(int Semaine);
  void Appliquer(int Semaine);
  int confinGauche_ = 0, confinDroite_ = 0;
  bool touchesShift_ = false, touchesCtrl_ = false;  // the keys of the press
  bool bulle_ = false;                               // the bubble is ours
  QTimer delaiBulle_;
};

// A period start: a black triangle on the period band.
class TPeriodeDomaine : public TGraphicPanel {
  Q_OBJECT

 public:
  TPeriodeDomaine(TCustomDomaine& Editeur, QWidget* parent, int Semaine);

  TCustomDomaine& Editeur;
  int Semaine;
  int LargeurMarqueur = 0;
  int Pas = 1;
  int DecalageSaisie = 0;
  int SemaineInitiale = 0;

  // The left edge that puts the point on the boundary before its week.
  int GaucheMarqueur(int LargeurBande) const;
  void Placer(int LargeurBande, int Hauteur);
};

class TCustomDomaine : public TZemCustomPanel {
  Q_OBJECT

 public:
  explicit TCustomDomaine(QWidget* parent = nullptr);
  ~TCustomDomaine() override;

  // --- Events ---
  using TEvenement = std::function<void(TCustomDomaine& Sender)>;
  using TEvenementSemaine = std::function<void(TCustomDomaine& Sender, int Semaine)>;
  TEvenement OnClick;
  TEvenementSemaine OnDblClick;
  std::function<std::string(TCustomDomaine&Sender, int Cellule)> SurAccederInfoFantome,
      SurAccederValeurCellule;
  TEvenement SurModificationLibelle, SurPreModificationDomaine, SurPostModificationDomaine,
      SurSaisieValeurHorsInterval;
  TEvenementSemaine SurCelluleMouseMove;
  std::function<TColor(TCustomPanelDomaine&Sender, int Cellule)> SurCouleurCelluleInerte,
      SurCouleurCelluleActive;
  std::function<TColor(TCustomDomaine& Sender, int Semaine)> SurAccederCouleurPeriode;
  std::function<std::string(TCustomDomaine&Sender, int Semaine)> SurAccederNomPeriode,
      SurAccederAbreviationPeriode;
  TEvenementSemaine SurCreationPeriode, SurSelectionPeriode;
  std::function<void(TCustomDomaine& Sender, int SemaineAvant, int SemaineApres)>
      SurModificationPeriode;
  std::function<void(TCustomDomaine& Sender, int Semaine, bool AAgrandirPrecedent)>
      SurSuppressionPeriode;
  std::function<bool(TCustomDomaine&Sender, int Semaine)> SurRequeteCreationPeriode,
      SurRequeteModificationPeriode, SurRequeteSuppressionPeriode;

  // --- Sets ---
  const TypeDomaineHebdomadaire& Domaine() const { return domaine_; }
  void SetDomaine(const TypeDomaineHebdomadaire& d);
  const TypeDomaineHebdomadaire& DomaineActif() const { return actif_; }
  void SetDomaineActif(const TypeDomaineHebdomadaire& d);
  const TypeDomaineHebdomadaire& DomaineHachure() const { return hachure_; }
  void SetDomaineHachure(const TypeDomaineHebdomadaire& d);
  const TypeDomaineHebdomadaire& DomaineFeries() const { return feries_; }
  void SetDomaineFeries(const TypeDomaineHebdomadaire& d);
  const TypeDomaineHebdomadaire& DebutsPeriodes() const { return debuts_; }
  void SetDebutsPeriodes(const TypeDomaineHebdomadaire& d);
  // Domaine := (Semaines ∩ DomaineActif) ∪ (Domaine − DomaineActif).
  void AffecterDomaineDansActif(const TypeDomaineHebdomadaire& Semaines);
  TypeDomaineHebdomadaire DomaineDansActif() const { return domaine_ * actif_; }
  bool LibelleEnEvidence() const { return enEvidence_; }
  void SetLibelleEnEvidence(bool b);

  // --- Properties ---
  Qt::Alignment Alignment = Qt::AlignHCenter;
  bool AfficherTotal() const { return afficherTotal_; }
  void SetAfficherTotal(bool b);
  bool CellHint = false;
  TColor CouleurFondMois() const { return couleurFondMois_; }
  void SetCouleurFondMois(TColor c);
  TColor CouleurInerte() const { return couleurInerte_; }
  void SetCouleurInerte(TColor c);
  TColor CouleurSelection() const { return couleurSelection_; }
  void SetCouleurSelection(TColor c);
  TColor CouleurNonSelection() const { return couleurNonSelection_; }
  void SetCouleurNonSelection(TColor c);
  void SetCouleur(TColor c) override;
  const std::string& Libelle() const { return libelle_; }
  void SetLibelle(const std::string& l);
  bool LibelleEditable() const { return libelleEditable_; }
  void SetLibelleEditable(bool b);
  QFont FontLibelle, FontValeur, FontInfosMois, FontInfosPeriodes, FontNombres;
  void SetFontInfosMois(const QFont& f);
  void SetFontInfosPeriodes(const QFont& f);
  int NombreSemaines() const { return nombreSemaines_; }
  void SetNombreSemaines(int n);
  bool InfosMois() const { return infosMois_; }
  void SetInfosMois(bool b);
  bool InfosSemaines() const { return infosSemaines_; }
  void SetInfosSemaines(bool b);
  bool InfosPeriodes() const { return infosPeriodes_; }
  void SetInfosPeriodes(bool b);
  bool SemainesCalendaires() const { return semainesCalendaires_; }
  void SetSemainesCalendaires(bool b);
  bool SeparateursMois() const { return separateursMois_; }
  void SetSeparateursMois(bool b);
  TypeModeEditionCustomDomaine ModeEdition() const { return mode_; }
  void SetModeEdition(TypeModeEditionCustomDomaine m);
  bool EditionDomaine() const { return editionDomaine_; }
  void SetEditionDomaine(bool b);
  bool EditionValeur() const { return editionValeur_; }
  void SetEditionValeur(bool b);
  int Valeur() const { return valeur_; }
  void SetValeur(int v);
  int ValeurMinimale() const { return valeurMinimale_; }
  void SetValeurMinimale(int b);
  int ValeurMaximale() const { return valeurMaximale_; }
  void SetValeurMaximale(int b);
  TypeOptionCustomDomaine Options() const { return options_; }
  void SetOptions(TypeOptionCustomDomaine o);
  // The first and last days shown, as short date texts ("dd/mm/yyyy"; an
  // empty text gives the default; a text that is no date is ignored).
  std::string PremierJour() const;
  void SetPremierJour(const std::string& Texte);
  std::string DernierJour() const;
  void SetDernierJour(const std::string& Texte);
  TDateTime DatePremierJour() const { return premierJour_; }
  TDateTime DateDernierJour() const { return dernierJour_; }
  bool Sur1Chiffre() const { return sur1Chiffre_; }
  void SetSur1Chiffre(bool b);
  const std::string& TexteDomaine() const { return texteDomaine_; }
  void SetTexteDomaine(const std::string& t);
  int LeftDomaine() const { return leftDomaine_; }
  void SetLeftDomaine(int l);
  bool WithDrag = true;
  bool GriserSiInerte() const { return griserSiInerte_; }
  void SetGriserSiInerte(bool b);
  bool AvecCouleursParametrables() const { return couleursParametrables_; }
  void SetAvecCouleursParametrables(bool b);
  bool AvecSuppressionPeriodeSurDblClick = false;
  // Accepted and kept; nothing drawn depends on them.
  std::string Caption;
  TColor CouleurFond = clBtnFace;
  bool FeriesSurCroixSouples = true;

  // --- Parts ---
  TGraphicPanel* PanneauLibelle;
  TGraphicPanel* PanneauMois;
  TGraphicPanel* PanneauSemaines;
  TGraphicPanel* PanneauPeriodes;
  TGraphicPanel* PanneauValeur;
  TCustomPanelDomaine* PanneauCellules;
  std::vector<TPeriodeDomaine*> MarqueursPeriodes;
  std::vector<TGraphicPanel*> LibellesPeriodes;

  // Lays the parts out.
  void Disposer();
  // The colour of a period of the year (the owner's, the period's own, or green).
  TColor CouleurPeriode(int Semaine) const;
  // What the cell of a week writes: "F" for a holiday, else its number (or
  // the owner's text) with Ocd_Nombres, or its character of TexteDomaine.
  std::string TexteCellule(int Semaine) const;
  // The text of a week's number as the cells write it (its last character
  // when asked or when it does not fit in Largeur pixels).
  std::string TexteSemaine(int Semaine, int Largeur, const QFont& Police) const;
  bool ModePeriodes() const { return mode_ == mePeriode || mode_ == meFrequence; }

  // The selection rule: the weeks from min(a, c) to max(a, c) that are
  // active change, from the set at the start of the selection.
  static TypeDomaineHebdomadaire AppliquerRegle(TypeModeEditionCustomDomaine Mode, bool Shift,
                                                bool Ctrl, int Ancre, int Courante,
                                                const TypeDomaineHebdomadaire& Initial,
                                                const TypeDomaineHebdomadaire& Actif);

  // The ten colours given in turn to the periods.
  static const TColor CouleursPeriodes[10];

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void ActivationChangee() override;

 private:
  friend class TCustomPanelDomaine;
  void ReconstruireMarqueurs();
  void PeindreLibelle(TCanevas& c);
  void PeindreValeur(TCanevas& c);
  void PeindreMois(TCanevas& c);
  void PeindreSemaines(TCanevas& c);
  void PeindrePeriodes(TCanevas& c);
  void PeindreLibellePeriode(TGraphicPanel& panneau, std::size_t Indice, TCanevas& c);
  void PresserLibelle(QMouseEvent* e);
  void CliquerValeur();
  void PresserMarqueur(TPeriodeDomaine& m, QMouseEvent* e);
  void DeplacerMarqueur(QMouseEvent* e);
  void LacherMarqueur(QMouseEvent* e);
  void DoubleCliquerBande(QMouseEvent* e);
  void CreerPeriode(int Semaine, bool Notifier);
  bool SupprimerPeriode(int Semaine, bool AAgrandirPrecedent);
  void Repeindre();
  // Sets a property: nothing when unchanged, else the parts laid out again
  // when it moves them, and repainted.
  template <class T>
  void Changer(T& Membre, const T& Valeur, bool Disposition) {
    if (Valeur == Membre) return;
    Membre = Valeur;
    if (Disposition) Disposer();
    Repeindre();
  }
  void MettreAJourBoiteValeur();
  QColor CouleurTexteLibelle() const;

  TypeDomaineHebdomadaire domaine_, actif_ = TypeDomaineHebdomadaire::Plein(), hachure_, feries_,
                                    debuts_;
  bool enEvidence_ = false, afficherTotal_ = false, libelleEditable_ = false;
  TColor couleurFondMois_ = clBtnFace, couleurInerte_ = clBtnFace, couleurSelection_ = clBtnFace,
         couleurNonSelection_ = clBtnFace;
  bool selectionFixee_ = false, nonSelectionFixee_ = false;
  std::string libelle_;
  int nombreSemaines_ = 52;
  bool infosMois_ = false, infosSemaines_ = true, infosPeriodes_ = true;
  bool semainesCalendaires_ = false, separateursMois_ = false;
  TypeModeEditionCustomDomaine mode_ = meDomaine;
  bool editionDomaine_ = true, editionValeur_ = false;
  int valeur_ = 0, valeurMinimale_ = 1, valeurMaximale_ = 52;
  TypeOptionCustomDomaine options_{Ocd_Rect3d};
  TDateTime premierJour_ = 0, dernierJour_ = 0;
  bool sur1Chiffre_ = false;
  std::string texteDomaine_;
  int leftDomaine_ = -1;
  bool griserSiInerte_ = true, couleursParametrables_ = false;
  TPeriodeDomaine* marqueurSaisi_ = nullptr;
  int confinMarqueurGauche_ = 0, confinMarqueurDroite_ = 0;
  bool enDisposition_ = false;
};

namespace vcleddom {
// The unit's texts.
void Initialiser();
}  // namespace vcleddom

}  // namespace zem
