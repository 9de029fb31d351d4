#pragma once
// The list of council participants (civility, name, kind, function, class)
// that the display of other participants and the sessions window show. The
// form itself is never shown: its list is lent to the panel of the window
// that shows participants, and given back when that view goes away. The
// rows are the working list of WinAffParticipantConseil; the cells edit the
// participants in place, the creation row makes a president or another
// participant, the Delete key deletes the selected ones.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "model/councils/WinAffParticipantConseil.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;

class TFicheListeParticipantConseil : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TFicheListeParticipantConseil(QWidget* parent = nullptr);
  ~TFicheListeParticipantConseil() override;

  TXeSkinListe* RecupereListe() override { return ListeParticipants; }
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;

  TXeSkinListe* ListeParticipants;

  // Columns, entry order, the sort column shown, creation row or not.
  void InitialiserListeParticipants();
  // Font, the five column widths and the row height of a display size.
  void CalculerTailleDansListeParticipants(const TypeTailleAffichage& taille);
  int LargeurNecessaire() const;
  // The rows again (rebuilt from the tables when asked), the saved
  // selection selected again.
  void ActualiserAffichageRessourceConvoquee(bool reconstruire);
  // The selection changed: the working record and the saved selection.
  void GererSelectionListeRessourcesConvoquees();
  std::vector<WinAffParticipantConseil::TParticipant> Selection() const;
  void SelectionnerParticipants(const std::vector<WinAffParticipantConseil::TParticipant>& p);
  void ToutSelectionner();
  void SupprimerSelection();
  // What the creation row is making.
  const TRessourceConvoquee& ParticipantCourant() const { return courant_; }

 private:
  void DefinirColonnesParticipants();
  TProcEditionColonne Edition(int colonne);
  const TRessourceConvoquee* LigneDe(int ligne, const TZemCustomList& l) const;
  // A choice among texts popped up over the cell; -1 when none.
  // A class chosen in the pop-up of the classes, by name (0: none chosen).
  std::uint32_t ChoisirClasse(TZemCustomList& l, int colonne, int ligne);
  int Choisir(TZemCustomList& l, int colonne, int ligne, const std::vector<std::string>& textes,
              const char* objet);
  void ReinitialiserCourant();

  std::vector<WinAffParticipantConseil::TParticipant> selection_;
  TRessourceConvoquee courant_;
  bool genreChoisi_ = false;
};

namespace FicListeParticipantConseil {

// The form shown (null when none).
TFicheListeParticipantConseil* Instance();
// The form made (the previous one freed), its list moved into the panel,
// filled.
TFicheListeParticipantConseil* CreerListeParticipants(QWidget* panneau);
// The list given back to its form, the form freed at the next idle turn,
// the rows emptied.
void LibererListeParticipants();
// "Ressources convoquées": every student and parent delegate deleted, after
// the question; the participants list, the councils list, the councils
// window's rubric and the planning shown again without them.
bool NettoyerRessourcesConvoquees();

void Initialiser();
void Finaliser();

}  // namespace FicListeParticipantConseil
}  // namespace zem
