#pragma once
// The skinned list of the program's windows. It holds a named-column list
// (the inner list: it holds no data and walks its owner's records while it
// paints) in the skin's colours, framed, and keeps around it what the
// windows ask of it: the sort cursors over the column titles, the buttons of
// the vertical scroll area (key, expand, levels, and those a window adds),
// the hints of data cells and the two information captions under it.
//
// Most operations go to the inner list. The cell procedures receive the
// inner list: the class functions (colours, levels, the skinned list of an
// inner list) start from it.
//
// Geometry: a frame of LargeurCadre() around everything; the sort strip
// above the list when there are sort cursors; the vertical scroll area
// (LargeurAscenseurVertical() pixels) always shown when the list may scroll
// vertically, its buttons at the top; the information bar below the list
// when one of its captions has a text.

#include <QFrame>
#include <QLabel>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "ui/controls/vclliste.h"

class QCursor;

namespace zem {

class TXebsSkinData;
class TXeFlatBoutonImage;
class TXeSkinListe;

// A caption of the list's information bar. Set by the window, or kept by the
// list when automatic (the extraction caption: the number of data rows; the
// selection caption: the number of selected rows).
class TInfosLibelle : public QLabel {
  Q_OBJECT

 public:
  TInfosLibelle(TXeSkinListe& Liste, bool Selection, QWidget* parent);

  void SetCaption(const std::string& Texte);
  std::string Caption() const { return caption_; }
  bool Automatique() const { return automatique_; }
  void SetAutomatique(bool Valeur);
  // The text shown now.
  std::string TexteAffiche() const;
  bool AUnTexte() const { return automatique_ || !caption_.empty(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TXeSkinListe& liste_;
  bool selection_;
  bool automatique_ = false;
  std::string caption_;
};

class TXeSkinListe : public QFrame {
  Q_OBJECT

  // Made first: the events below are the inner list's own.
  TZemStringList* liste_;

 public:
  explicit TXeSkinListe(QWidget* parent = nullptr);
  ~TXeSkinListe() override;

  TZemStringList* ListeInterne() const { return liste_; }

  // --- Events of the inner list (Sender is the inner list; an unassigned
  // request accepts) ---
  TZemCustomList::TEvenement &SurSauverPointeurs, &SurRestaurerPointeurs;
  TZemCustomList::TEvenementCellule &SurAccederAuPremier, &SurAvancer;
  TZemCustomList::TEvenement &SurSelection, &SurAfficherInfos;
  TZemCustomList::TEvenementCellule &SurRequeteSelection, &SurRequeteCreation,
      &SurRequeteModification, &SurRequeteSuppression, &SurRequeteDeplacement;
  TZemCustomList::TEvenement &SurModification, &SurSuppression;
  decltype(TZemCustomList::SurDeplacement)& SurDeplacement;
  decltype(TZemCustomList::SurAccederInfoFantome)& SurAccederInfoFantome;
  decltype(TZemCustomList::SurAccederCouleursFantome)& SurAccederCouleursFantome;
  decltype(TZemCustomList::SurParseur)& SurParseur;
  decltype(TZemCustomList::SurContinuerEdition)& SurContinuerEdition;
  TZemCustomList::TEvenement& SurTerminerEdition;
  decltype(TZemCustomList::SurTerminerCreation)& SurTerminerCreation;
  decltype(TZemCustomList::SurTailleColonneChangee)& SurTailleColonneChangee;
  TZemCustomList::TEvenement &OnColWidthsChanged, &OnTopLeftChanged, &OnRowCountChanged;
  decltype(TZemCustomList::OnPreTopLeftChanged)& OnPreTopLeftChanged;
  decltype(TZemCustomList::OnColumnMoved)& OnColumnMoved;
  decltype(TZemCustomList::OnZemHint)& OnZemHint;  // the hint of a title cell
  TZemCustomList::TEvenement &OnDblClick, &OnClick;
  decltype(TZemCustomList::OnMouseDown)&OnMouseDown, &OnMouseMove, &OnMouseUp;
  decltype(TZemCustomList::OnKeyDown)& OnKeyDown;

  // --- Events of the skinned list ---
  // A sort cursor was moved (by the user or the program): the value 2 for
  // cursor 1, 4 for cursor 2.
  std::function<void(TXeSkinListe& Sender, int Curseurs)> SurTrierColonnes;
  // A level button was pressed (NiveauCourant is the new level).
  std::function<void(TXeSkinListe& Sender)> OnBoutonNiveauClick;
  std::function<void(TXeSkinListe&Sender)> OnBoutonCleClick, OnBoutonDeploiementClick;
  // The hint of a cell under the mouse: the declared column's number and the
  // data row (0 for the creation row). Asked only when ShowHint is set.
  std::function<std::string(TXeSkinListe& Sender, int Colonne, int Ligne)> SurAccederHint;
  // May that hint show (data row, name of the column)? Asked after the hint,
  // which TexteBulle() holds meanwhile.
  std::function<bool(TXeSkinListe& Sender, int Ligne, const std::string& NomColonne)>
      SurAutoriserHint;
  bool ShowHint = false;
  const std::string& TexteBulle() const { return bulle_; }
  // The hint on screen over a cell (empty when none was shown).
  const std::string& BulleAffichee() const { return bulleAffichee_; }

  // --- Skin ---
  void SetXeSkinData(const TXebsSkinData* Skin);
  const TXebsSkinData* GetXeSkinData() const { return skin_; }
  bool EstSkinne() const { return skin_ != nullptr; }

  // --- Columns (numbers from 1, display positions from 1) ---
  int AjouterColonne(const std::string& Nom, int Largeur, TProcDessinColonne ProcDessinTitre,
                     TProcDessinColonne ProcDessinCreation, TProcDessinColonne ProcDessinCellule,
                     TProcEditionColonne ProcEdition, const std::string& Bulle);
  void SupprimerColonnes() { liste_->SupprimerColonnes(); }
  // Hidden while the grid columns are made again from the columns shown.
  void ReconstruireColonnes();
  int NombreColonnes() const { return liste_->NombreColonnes(); }
  // The number of columns shown.
  int GetColCount() const { return liste_->ColCount(); }
  int NumeroColonne(const std::string& Nom) const { return liste_->NumeroColonne(Nom); }
  std::string NomColonne(int Numero) const { return liste_->NomColonne(Numero); }
  std::string NomColonneAffichee(int Position) const {
    return liste_->NomColonneAffichee(Position);
  }
  int NumeroColonneAffichee(int Position) const { return liste_->NumeroColonneAffichee(Position); }
  int PositionDansOrdre(int Numero) const { return liste_->PositionDansOrdre(Numero); }
  int PositionDansOrdreParNom(const std::string& Nom) const {
    return liste_->PositionDansOrdreParNom(Nom);
  }
  // Moves a named column to a position of the column order, then rebuilds.
  void DeplacerColonne(const std::string& Nom, int Position) {
    liste_->DeplacerColonneParNom(Nom, Position);
  }
  int GetLargeurColonne(int Numero) const { return liste_->GetLargeurColonne(Numero); }
  void SetLargeurColonne(int Numero, int Largeur) { liste_->SetLargeurColonne(Numero, Largeur); }
  int LargeurColonneParNom(const std::string& Nom) const {
    return liste_->LargeurColonneParNom(Nom);
  }
  void SetLargeurColonneParNom(const std::string& Nom, int Largeur) {
    liste_->SetLargeurColonneParNom(Nom, Largeur);
  }
  void AfficherColonne(int Numero, bool Afficher) { liste_->AfficherColonne(Numero, Afficher); }
  void AfficherColonneParNom(const std::string& Nom, bool Afficher) {
    liste_->AfficherColonneParNom(Nom, Afficher);
  }
  bool ColonneAfficheeParNom(const std::string& Nom) const {
    return liste_->ColonneAfficheeParNom(Nom);
  }
  bool ColonneAffichableParNom(const std::string& Nom) const {
    return liste_->ColonneAffichableParNom(Nom);
  }
  void SetColonneAffichableParNom(const std::string& Nom, bool Valeur) {
    liste_->SetColonneAffichableParNom(Nom, Valeur);
  }
  bool ColonneEditableParNom(const std::string& Nom) const {
    return liste_->ColonneEditableParNom(Nom);
  }
  void SetColonneEditableParNom(const std::string& Nom, bool Valeur) {
    liste_->SetColonneEditableParNom(Nom, Valeur);
  }
  void SetOrdreSaisie(int NumeroColonne, int Rang) { liste_->SetOrdreSaisie(NumeroColonne, Rang); }
  void SetEditable(bool Valeur) { liste_->Editable = Valeur; }
  // The width of a column that makes the columns fill the list exactly.
  int LargeurRestanteColonne(int Numero) const;

  // --- Rows ---
  void InitialiserLignes(int NombreLignes, int Mode = 0, int PremiereLigne = 0) {
    liste_->InitialiserLignes(NombreLignes, Mode, PremiereLigne);
  }
  int GetRowCount() const { return liste_->RowCount(); }
  void SetRowCount(int n) { liste_->SetRowCount(n); }
  int GetFixedRows() const { return liste_->FixedRows(); }
  void SetFixedRows(int n) { liste_->SetFixedRows(n); }
  int GetFixedCols() const { return liste_->FixedCols(); }
  void SetFixedCols(int n) { liste_->SetFixedCols(n); }
  int GetDefaultRowHeight() const { return liste_->DefaultRowHeight(); }
  void SetDefaultRowHeight(int n) { liste_->SetDefaultRowHeight(n); }
  int GetRowHeights(int Ligne) const { return liste_->GetRowHeights(Ligne); }
  void SetRowHeights(int Ligne, int Hauteur) { liste_->SetRowHeights(Ligne, Hauteur); }
  int GetTopRow() const { return liste_->TopRow(); }
  void SetTopRow(int n) { liste_->SetTopRow(n); }
  int GetLeftCol() const { return liste_->LeftCol(); }
  void SetLeftCol(int n) { liste_->SetLeftCol(n); }
  void InvaliderLigne(int Ligne) { liste_->InvaliderLigne(Ligne); }
  void Invalider() { liste_->Invalider(); }
  void RendreSelectionVisible() { liste_->RendreSelectionVisible(); }

  // --- Selection (data rows from 1) ---
  bool SelectionnerLigne(int Ligne) { return liste_->SelectionnerLigne(Ligne); }
  bool DeselectionnerLigne(int Ligne) { return liste_->DeselectionnerLigne(Ligne); }
  void ViderSelection() { liste_->ViderSelection(); }
  int NombreLignesSelectionnees() const { return liste_->NombreLignesSelectionnees(); }
  int LigneSelectionnee(int Indice) const { return liste_->LigneSelectionnee(Indice); }
  bool SuppressionClavierEnCours() const { return liste_->SuppressionClavierEnCours(); }

  // --- Options and the rest of the inner list ---
  TZemOptions GetZemOptions() const { return liste_->ZemOptions(); }
  void SetZemOptions(TZemOptions o) { liste_->SetZemOptions(o); }
  TListOptions GetOptions() const { return liste_->Options(); }
  void SetOptions(TListOptions o) { liste_->SetOptions(o); }
  TScrollStyle GetScrollBars() const { return liste_->ScrollBars(); }
  void SetScrollBars(TScrollStyle s);
  void SetCursor(const QCursor& Curseur);
  void SetLibelleCreationCourt(const std::string& Texte);
  void SetLibelleCreationLong(const std::string& Texte);
  void SetObjetAssocie(void* Objet) { liste_->ObjetAssocie = Objet; }
  void* GetObjetAssocie() const { return liste_->ObjetAssocie; }
  QWidget* FicheProprietaire() const { return liste_->FicheProprietaire(); }
  TCanevas& GetCanvas() { return liste_->Canvas(); }
  int GetListLineWidth() const { return liste_->ListLineWidth(); }

  // --- Sort cursors (1 and 2) ---
  int NombreTris() const { return nombreTris_; }
  // 0 to 2 cursors, shown in the strip over the titles.
  void SetNombreTris(int n);
  // Puts a cursor on a column (by name): when it moves, SurTrierColonnes.
  void SetColonneTri(int Curseur, const std::string& NomColonne);
  // The name of a cursor's column, empty when none.
  std::string GetColonneTri(int Curseur) const;
  void SetLibelleTri(int Curseur, const std::string& Libelle);
  std::string LibelleTri(int Curseur) const;
  // Where a cursor is drawn in the strip (empty when its column is not in view).
  QRect RectangleCurseurTri(int Curseur) const;

  // --- Geometry ---
  static constexpr int LargeurAscenseurVertical() { return 17; }
  static constexpr int HauteurBandeTris = 13;
  static constexpr int HauteurBarreInfos = 17;
  int LargeurCadre() const { return 1; }
  // The width that shows every column: 1 + the widths and lines + the
  // vertical scroll area (or 1 without one) + the frame.
  int LargeurNecessaire() const;
  // The height that shows every row without scrolling.
  int HauteurNecessaire() const;
  // The width taken by everything but the columns.
  int LargeurHorsColonnes() const;
  void CalculerInfosDessin(TInfosDessinListe& Infos) const { liste_->CalculerInfosDessin(Infos); }
  // The cell at a point of the inner list's client area, (-1, -1) when none.
  void CelluleEnPoint(int X, int Y, TListCoord& Cellule, const TInfosDessinListe& Infos) const {
    liste_->CelluleEnPoint(X, Y, Cellule, Infos);
  }
  QRect RectangleCellule(int ACol, int ARow) const { return liste_->RectangleCellule(ACol, ARow); }

  // --- Buttons of the scroll areas ---
  // A flat picture button added to the vertical scroll area (under the
  // list's own buttons) or before the horizontal scroll bar, at that
  // position among those added (0 the first).
  TXeFlatBoutonImage* AjouterBoutonAscenseur(bool Vertical, int Position);
  // Level buttons: 0 to 4, and the button of the level without totals (level 0).
  int NombreNiveaux() const { return nombreNiveaux_; }
  void SetNombreNiveaux(int n);
  bool AvecBoutonSansCumul() const { return sansCumul_; }
  void SetAvecBoutonSansCumul(bool Valeur);
  int NiveauCourant() const { return niveauCourant_; }
  // Presses a level's button (no event).
  void SetNiveauCourant(int Niveau);
  void SetBulleBoutonNiveau(int Niveau, const std::string& Bulle);
  // The key button (the window's choice of columns) and the expand button.
  void SetAvecBoutonCle(bool Valeur);
  void SetBulleBoutonCle(const std::string& Bulle);
  void SetAvecBoutonDeploiement(bool Valeur);
  bool GetEstDeployee() const { return deployee_; }
  void SetEstDeployee(bool Etat);
  void SetBulleBoutonDeploiement(const std::string& Bulle);
  TXeFlatBoutonImage* BoutonCle() const { return boutonCle_; }
  TXeFlatBoutonImage* BoutonDeploiement() const { return boutonDeploiement_; }
  // The button of a level (null when the list has none).
  TXeFlatBoutonImage* BoutonNiveau(int Niveau) const;

  // --- Information captions ---
  TInfosLibelle* GetLibelleExtraction() const { return libelleExtraction_; }
  TInfosLibelle* GetLibelleSelection() const { return libelleSelection_; }

  // --- Class functions, from an inner list (or the skinned list itself) ---
  // The skinned list that holds an inner list, or null.
  static TXeSkinListe* SkinListeDe(const QWidget* ListeInterne);
  // The skinned list a control sits in, or null.
  static TXeSkinListe* SkinListeContenant(const QWidget* Controle);
  // Skin colour 1 of the skinned list holding the inner list: 0x808080
  // without skin data, white without a skinned list.
  static TColor CouleurSecondaire(const QWidget* ListeInterne);
  // Skin colour 1 of a skinned list, 0x808080 without skin data.
  static TColor CouleurSecondaireListe(const TXeSkinListe* Liste);
  // The colour set of the skinned list holding the inner list, or the default set.
  static TJeuxCouleurs JeuxCouleursDeListe(const QWidget* ListeInterne);
  // The colour of a total level: the distance NiveauMax - Niveau, 0 to 4,
  // gives the colours 0, 2, 4, 5, 6 of the list's set; white beyond.
  static TColor CouleurDeNiveau(const QWidget* Liste, int Niveau, int NiveauMax);

  // Lays the parts out again (after a change of their sizes).
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  class TBandeTris;
  friend class TBandeTris;
  void AppliquerCouleurs();
  void AfficherBulleCellule(QPoint point, QPoint global);
  TXeFlatBoutonImage* NouveauBouton(QWidget* parent);
  void DisposerBoutons();
  void CliqueNiveau(int Niveau);
  int LargeurColonnesEtLignes() const;
  // The grid column under an x of the strip (-1 when none).
  int ColonneEnX(int X) const;
  void DeplacerCurseurTri(int Curseur, int X);

  const TXebsSkinData* skin_ = nullptr;
  int versionSkin_ = -1;
  TBandeTris* bandeTris_;
  QWidget* barreInfos_;
  TInfosLibelle* libelleExtraction_;
  TInfosLibelle* libelleSelection_;
  QWidget* boutonsVerticaux_;
  QWidget* boutonsHorizontaux_;
  TXeFlatBoutonImage* boutonCle_ = nullptr;
  TXeFlatBoutonImage* boutonDeploiement_ = nullptr;
  std::array<TXeFlatBoutonImage*, 5> niveaux_{};
  std::array<std::string, 5> bullesNiveaux_;
  std::vector<TXeFlatBoutonImage*> ajoutesVerticaux_, ajoutesHorizontaux_;
  int nombreTris_ = 0;
  std::array<std::string, 2> colonnesTri_, libellesTri_;
  int nombreNiveaux_ = 0;
  int niveauCourant_ = 0;
  bool sansCumul_ = false;
  bool deployee_ = false;
  std::string bulle_, bulleAffichee_;
};

}  // namespace zem
