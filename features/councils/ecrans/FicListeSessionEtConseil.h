#pragma once
// The list display of the councils' work group (list kind 10): the council
// sessions in name order with a creation row (name, start and end dates,
// evening start, length, step, period, maximum of councils at once), three
// buttons (add councils, modify the session, duplicate it), and under them
// the extracted councils of the current session, sorted by the column
// chosen (colour, classes, state, date, hour, duration, closing date of the
// marks, president, rooms). Its selection of sessions is the session every
// council display works on; its selection of councils is what the council
// commands act on.

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TArrayOfCardinal;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TFicheListeSessionsEtConseils;
namespace WinAffSessionConseil {
struct TDispositionBoutonsSession;
}

// What a list window of council sessions answers the display framework:
// its sessions in row order (name order), their selection (the record
// numbers of the selected rows, sorted; the first applied selects its row,
// the first row when none), a session as the resource of a row, the counts.
class TCustomFicheListeSessionsConseils : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TCustomFicheListeSessionsConseils(QWidget* parent = nullptr);
  ~TCustomFicheListeSessionsConseils() override;

  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;

  const std::vector<std::uint32_t>& Sessions() const { return sessions_; }

 protected:
  // The session of a row (from 1); 0 for none.
  std::uint32_t SessionDeLigne(int rang) const;
  std::vector<std::uint32_t> sessions_;
};

// What the other council displays (the planning, the councils window, the
// participants) reach of the councils list while it is shown.
class TAffichageListeConseils {
 public:
  explicit TAffichageListeConseils(TFicheListeSessionsEtConseils& fiche) : fiche_(fiche) {}

  // The extracted councils of the current session, all its councils, or
  // the councils selected in the councils rubric: the count.
  std::int32_t RemplirTableauConseilsExtraits(TArrayOfCardinal& tableau) const;
  std::int32_t RemplirTableauConseils(TArrayOfCardinal& tableau) const;
  std::int32_t RemplirTableauSelection(TArrayOfCardinal& tableau) const;
  TXeSkinListe* ListeConseils() const;
  // A copy of the councils rubric's selected councils.
  std::vector<std::uint32_t> SelectionRubrique() const;
  void ReselectionnerConseils(const std::vector<std::uint32_t>& conseils);
  // The councils list filled again, its selection kept.
  void RemplirListeConseils();
  void BtnCreerClick();
  void BtnDupliquerClick();
  void ChangerCouleurConseils();

 private:
  TFicheListeSessionsEtConseils& fiche_;
};

class TFicheListeSessionsEtConseils : public TCustomFicheListeSessionsConseils {
  Q_OBJECT

 public:
  explicit TFicheListeSessionsEtConseils(QWidget* parent = nullptr);
  ~TFicheListeSessionsEtConseils() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeSessions; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreSessionsEtConseils;
  QWidget* PanelFenetreSessions;
  TXeSkinPanelTitre* PanelTitreSessionConseil;
  TXeSkinListe* ListeSessions;
  QWidget* PanelBoutonSession;
  TXebsSkinButton *BtnCreer, *BtnModifier, *BtnDupliquer;
  QWidget* PanelFenetreConseils;
  TXeSkinPanelTitre* TitreConseils;
  TXeSkinListe* ListeConseils;
  // On the participants' unavailabilities display, the session's
  // participants stand where the councils list stands on the others.
  QWidget* PanelFenetreParticipants;
  TXeSkinPanelTitre* PanelTitreParticipants;
  QWidget* ZemPanel1;
  bool ParticipantsAffiches() const { return participants_; }
  // What the other council displays reach of the list while it is shown.
  TAffichageListeConseils* AffichageListeConseils() const { return affichage_.get(); }

  const std::vector<std::uint32_t>& Conseils() const { return conseils_; }
  // The sessions list's selection changed: the current session follows,
  // with no council selected (with `garderConseils`, those of the same
  // session stay, as when the list is shown again beside another display).
  void SelectionnerSession(bool garderConseils = false);
  // The councils of the current session again, their selection kept.
  void RemplirListeConseils(bool select);
  void ReselectionnerConseils(const std::vector<std::uint32_t>& conseils);
  void ListeConseilsSurSelection();
  // Every council shown becomes the selection.
  void ToutSelectionner();
  // The councils list sorted by a column.
  void TrierConseils(const std::string& colonne);
  // Councils added for classes chosen, with their teachers as composed.
  void BtnCreerClick();
  // The session editor on the current session; focus as the editor takes it.
  void BtnModifierClick(int focus = 4);
  void BtnDupliquerClick();
  // The colour of the selected councils (the menu's colour command).
  void ChangerCouleurConseils();
  // The selected councils' length chosen in a list of lengths.
  void ModifierDureeConseils();
  // The closing date of the selected councils (the menu's command).
  void ModifierDateClotureConseils();
  void SupprimerConseilsSelectionnes();
  void DemanderSuppressionSession();
  void ChoisirPeriodeSession();
  // The row's date typed: the start (column "2") or the end ("3").
  void EditerDate(int colonne, int ligne);

 private:
  void PanelPreResize();
  // The buttons shown or not, with their short or long captions and hints,
  // as the display and the size ask.
  void DisposerBoutons(const WinAffSessionConseil::TDispositionBoutonsSession& d);
  void DisposerBoutons(std::size_t indiceTaille);
  void RemplirSessions();
  std::uint32_t ConseilDeLigne(int rang) const;
  TProcEditionColonne EditionSession(int colonne);
  TProcEditionColonne EditionConseil(int colonne);
  void PublierSelectionConseils();
  // The participants list lent to the panel, or given back, by the display
  // shown; its rows follow the current session.
  void AfficherParticipants(bool afficher);
  void ActualiserParticipants();

  std::vector<std::uint32_t> conseils_;
  bool publication_ = false;
  bool participants_ = false;
  // While the list is shown.
  std::unique_ptr<TAffichageListeConseils> affichage_;
};

namespace FicListeSessionEtConseil {

// The window shown (null when none).
TFicheListeSessionsEtConseils* FenetreCourante();
// What the other council displays reach of the councils list while it is
// shown (null otherwise).
TAffichageListeConseils* AffichageListeConseils();
// Whether the display beside the list shows the councils window for the
// councils selected: not the session's summary, the participants'
// unavailabilities nor the other participants.
bool FenetreConseilsPourLaSelection();
void Initialiser();
void Finaliser();

}  // namespace FicListeSessionEtConseil
}  // namespace zem
