#pragma once
// The selection pop-up: the one list through which commands and screens let
// the user choose resources, subjects and other items. A caller prepares it
// for a kind (Preparer: the lines of the kind in the store of this use),
// declares the list's columns, then shows it beside a rectangle of its screen
// (Afficher), which runs its own loop until the user validates (1) or
// cancels (2), or the application ends (2). The chosen lines are read back
// through the rows selected in the list.
//
// Above and below its list the pop-up shows only the option panels of the
// kind (Disposer), and sizes itself to its content within the monitor
// (AjusterTaille).

#include <QRect>
#include <QSize>

#include <array>
#include <optional>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/menu/WinSelec.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QWidget;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeFlatBoutonImage;
class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinRadioButton;
class TZemCustomList;

class TFicheSelection : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSelection(QWidget* owner = nullptr);
  ~TFicheSelection() override;

  // The preparation of a use: the kind, its "Nouveau" object, whether the
  // default record is a line, whether the list is relative to the course
  // selection, whether "Nouveau" is offered.
  void Preparer(std::uint8_t genre, std::uint8_t objet, bool avecLigneParDefaut, bool relatif,
                bool avecNouveau);
  // Shows the pop-up beside the rectangle (screen coordinates) and runs its
  // loop; the modal result (1 Valider, 2 Annuler). SurValider runs on
  // Valider (the pop-up stays open when it answers false); SurParseur
  // replaces the kind's type-ahead when given.
  int Afficher(const QRect& rect, int nombreLignes, std::function<bool()> surValider = {},
               std::function<int(const std::string&)> surParseur = {},
               bool forcerLibelleNouveau = false, bool modifiableEnConsultation = false);
  // The store filled again after a filter changed.
  void Rafraichir();

  TSelection& Selection() { return selection_; }
  int ModalResultat() const { return ModalResult(); }

  // The panels of the kind placed; the size computed (the height again when
  // asked).
  void Disposer();
  void AjusterTaille(bool recalculer);
  // The constraint boxes and radio buttons from the tolerated set.
  void CocherContraintes();
  // The list re-sized to a count after "Nouveau".
  void Relister(int nombre, int mode);

  // What the user's actions run.
  void BoutonValiderClick();
  void BoutonAnnulerClick();
  void BoutonNouveauClick();
  void BtnLegendeClick();
  // The loss of the activation to another window (null: none).
  void Desactiver(QWidget* fenetreActive);

  std::function<void(TFicheSelection& Sender)> SurChangementSelection;
  void* Donnee = nullptr;
  void* ListeMef = nullptr;
  int LargeurImposee = 0;
  // The rows of a plain list counted again once the window "Nouveau" opened
  // is closed, by the caller that filled the list (none: the count of the
  // table that window edits).
  std::function<int()> RecompterApresNouveau;

  // The controls, named as the program names them.
  QWidget *PanelSTSWEB, *PanelModalite, *PanelCorrespondance1, *PanelContraintesRessource,
      *PanelContraintesDetaillees, *PanelMEF, *PanelCheckBoxAffectation,
      *PanelCheckBoxRemplacant, *PanelCorrespondance2, *PanelCoEnseignement, *PanelBoutons;
  TXeSkinCheckBox *CBoxSTSWEB, *CBConformeCoEnseignement, *CheckBoxExtrait,
      *CBClassesZEMSansCorrespondance, *CheckBoxMef, *CBCoursCoEnseignement, *CBTousRemplacants,
      *CBEquipePedagogique, *CheckBoxVoeux;
  TXeSkinRadioButton *RadioButtonCorrespondance, *RadioButtonCreer, *RadioButtonIgnorer,
      *RBSansContraintes, *RBAvecContraintes, *BtnTotalementLibre, *BtnPartiellementLibre, *RBTout,
      *RBSelection, *RBTousLesProfs, *RBRemplacantsLibres, *RBAyantP1, *RBAyantP2, *RBAyantUnTrou,
      *RBPresent, *RBPresentDemiJournee, *RadioButtonNomGEP, *RadioButtonNomZEM;
  TXeFlatBoutonImage* BtnLegende;
  QLabel *LabelConformeMef, *LabelNonConformeMef, *LabelExportTamrel, *LabelTitreAffectation,
      *LabelPourRemplacant, *LabelTitreRemplacant;
  TXeSkinListe* ListeSelection;
  TXebsSkinComboBox* ComboPeriodeRemplacant;
  TXebsSkinButton *BoutonNouveau, *BoutonAnnuler, *BoutonValider;
  // The nine constraint boxes, in the order of WinSelec::CasesContraintes.
  std::vector<TXeSkinCheckBox*> CasesContraintes;

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void ConstruireContraintes();
  void ConstruireRemplacant();
  void InitialiserListe();
  void ChangementSelection();
  void ToucheListe(int& touche);
  bool ConsultationSeule() const;
  void ActualiserHintBtnLegende();

  TSelection selection_;
  std::function<bool()> surValider_;
  std::function<int(const std::string&)> surParseur_;
  bool modifiableEnConsultation_ = false;
  bool parParseur_ = false;
  int direction_ = 0;
  int hauteurDetaille_ = 62;
  int largeurDetaille_ = 280;
  int hauteurMef_ = 0;
  // The heights of the panels above and below the list.
  int haut_ = 0, bas_ = 0;
  bool modeleEnCours_ = false;
  // The pop-up was the active window since it was last shown: only then can
  // another window take the activation from it. A change of the active
  // window that the window system reports after the showing but that was
  // asked before it (a wait window closing just before, giving the
  // activation back to the main window) is no loss of the activation.
  bool aEteActive_ = false;
  // A press of the mouse in the program outside the pop-up since it became
  // active, and the times it took the activation back since then. A window
  // manager gives the activation to the window clicked once the pop-up is
  // up (or to the main window): a window of the program taking it with no
  // press is no choice of the user's, and the pop-up takes it back.
  static constexpr int MaxReprises = 5;
  static constexpr int DelaiReprise = 150;  // ms
  bool pressionDepuisActivation_ = false;
  int reprises_ = 0;
  bool repriseEnAttente_ = false;
  // Whether a change of the active window cancels the pop-up, noting when
  // it is the pop-up that became active.
  void ActivationChangee();
  // The activation taken back, unless a press came meanwhile (cancelled).
  void ReprendreActivation();
};

namespace FicSelec {

// The pop-up of the program (made at the first use) and the one shown.
TFicheSelection& Fiche();
TFicheSelection* Instance();

// One name chosen among names, in the pop-up as a plain list: its caption,
// its cancel button's caption, the names in one column (written with that
// margin and alignment), typed text led to a row by the given search. The
// rank chosen (from 0); -1 when closed without a choice.
int ChoisirUnNom(const std::string& legende, const std::string& fermer, const QRect& ecran,
                 const std::vector<std::string>& noms, int marge, std::uint32_t alignement,
                 const std::function<int(const std::string& texte)>& parseur);

// Program-wide flags: the pop-up comes back after "Nouveau" when it lost the
// activation; the next showing is placed beside its rectangle.
inline bool GarderOuvert = false;
inline bool PlacerPresDuRect = true;

// Where the pop-up of that size opens beside the rectangle on a screen
// (already at `actuelle`): below its top, to its right, else to its left,
// else centred; its place unchanged where the rectangle says nothing.
QPoint PlacePresDuRect(const QRect& rect, QSize taille, const QRect& ecran, QPoint actuelle);
// The height of the pop-up kept within a monitor of that height when its top
// is there.
int HauteurDansLeMoniteur(int hauteur, int haut, int hauteurMoniteur);

// A list event a caller installs (the edit procedure of a column): the
// pop-up validates as Valider would, and the list's own action is refused.
bool ValiderDepuisLaListe();
// List events for a caller keeping a multiple choice in the lines'
// RessourcesChoisies (the name ranks of the chosen resources), installed as
// the list's click: on row 1 the choice is emptied; on another row its
// resource is added, or taken out when it was there (Basculer), or becomes
// the only one chosen (ChoisirSeule). Both repaint the list.
void BasculerRessourceChoisie(TZemCustomList& liste);
void ChoisirSeuleRessource(TZemCustomList& liste);
// Whether the resource of a line is among the chosen ones.
bool RessourceChoisie(const TLigneSelection& ligne);

// Filters changed: the store filled again and the list re-counted.
void RafraichirSelection();
// The data row shown made current; the lines shown.
bool AllerALaLigne(std::uint32_t ligne);
std::uint32_t NombreLignesAffichees();

// A use of the pop-up while another may be open: a pop-up and a store of
// its own, the program's instance, GarderOuvert and the kinds' options
// saved and given back at the end, the outer use's lines untouched.
class TUtilisationImbriquee {
 public:
  TUtilisationImbriquee();
  ~TUtilisationImbriquee();
  TUtilisationImbriquee(const TUtilisationImbriquee&) = delete;
  TUtilisationImbriquee& operator=(const TUtilisationImbriquee&) = delete;
  TFicheSelection& Fiche() { return *fiche_; }

 private:
  std::unique_ptr<TFicheSelection> fiche_;
  TFicheSelection* precedente_;
  bool garderOuvert_;
  std::array<TReglagesSelection, NombreGenresSelection> reglages_;
};

// What the pop-up asks of the editors its "Nouveau" opens; by default the
// settings window on the tab of the object (tests may replace them).
struct TServices {
  // The editor that "Nouveau" opens, by object; the row count of the list
  // afterwards (none: nothing opened, the partitions of a complex course
  // and the reference lists having no editor yet).
  std::function<std::optional<int>(std::uint8_t objet)> OuvrirNouveau;
  // The settings window is open.
  std::function<bool()> ParametresOuverts;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicSelec
}  // namespace zem
