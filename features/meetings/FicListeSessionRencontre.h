#pragma once
// The meeting sessions list, shown beside the displays of the Sessions tab
// of the meetings' work group: one row per session (name, day, start,
// length, meeting length, period) in name order, a creation row that opens
// the session editor, in-place edits, deletion, and below it the classes
// taking part in the selected session. Its selection (list kind 11) is the
// selection of sessions every meeting display follows; its first selected
// session is the current one.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TFicheAffListeClasseSessionRencontre;

// What a list window of meeting sessions answers the display framework:
// its sessions in row order, their selection (the record numbers of the
// selected rows, sorted), a session as the resource of a row, the counts.
class TCustomFicheListeSessionsRencontres : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TCustomFicheListeSessionsRencontres(QWidget* parent = nullptr);
  ~TCustomFicheListeSessionsRencontres() override;

  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;

  // The sessions shown, in row order.
  const std::vector<std::uint32_t>& Sessions() const { return sessions_; }

 protected:
  // The session of a row (from 1); 0 for none.
  std::uint32_t SessionDeLigne(int ligne) const;
  std::vector<std::uint32_t> sessions_;
};

class TFicheListeSessionRencontre : public TCustomFicheListeSessionsRencontres {
  Q_OBJECT

 public:
  explicit TFicheListeSessionRencontre(QWidget* parent = nullptr);
  ~TFicheListeSessionRencontre() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeSessions; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelListeSessionRencontre;
  TXeSkinPanelTitre* PanelTitreListeSessionRencontre;
  TXeSkinListe* ListeSessions;
  QWidget* PanelClasses;
  TFicheAffListeClasseSessionRencontre* ListeClasses;

  // Makes the session current and selects its row.
  void SelectionnerSessionRencontre(std::uint32_t session);
  // The selection changed: the current session follows, the classes list
  // and (when asked) the displays are refreshed.
  void SelectionSessionsChangee(bool actualiser);
  // The day chosen in place for a session, checked and written.
  bool SaisirJour(std::uint32_t session, TDateTime jour);
  // The period pop-up of the selected session.
  void ChoisirPeriode();
  void SupprimerSessionSelectionnee();

 private:
  void PanelPreResize();
  void Remplir();
  TProcEditionColonne Edition(int colonne);

  std::uint16_t options_ = 0;
  bool publication_ = false;
};

namespace FicListeSessionRencontre {

// The window shown (null when none).
TFicheListeSessionRencontre* FenetreCourante();

void Initialiser();
void Finaliser();

}  // namespace FicListeSessionRencontre
}  // namespace zem
