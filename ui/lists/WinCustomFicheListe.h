#pragma once
// The list window every resource list derives from. It is never a window of
// its own: the display framework of the main window makes it when a display
// that shows a list becomes current, moves its main panel into the display
// and talks to it through IAffichageListe (and ICompositionListe for the
// composition that hosts it). Its list is a skinned list that holds no data:
// a list kind gives it its rows through a row source (SourceLignes.h) and
// its columns from the column table of its work group (WinColon).
//
// What every list window shares is here: its titles, the writing of the
// columns it shows into the column table and the applying of a display size
// to its list, the restoring of its columns from the table, and the
// handlers of the list's events that store what the user changes (a
// column's width, the order of the columns), write the counts under it, open
// the column editor from its key button and colour the rows it drags.

#include <QWidget>

class QMenu;

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "app/noyau/WinAffichage.h"

namespace zem {

class TXeSkinListe;
class TAffichageZEM;
class TZemCustomList;

// The share of the spare width each column takes when a list is widened to
// its panel: a coefficient and a largest width per column name.
class TTableElargissementsColonnes {
 public:
  void AjouterColonne(const std::string& nom, int coefficient, int maximum);
  // Widens the shown columns of the list by at most `largeur` pixels in all,
  // each by its share; the pixels added.
  int Elargir(TXeSkinListe& liste, int largeur) const;

 private:
  struct TColonne {
    std::string Nom;
    int Coefficient;
    int Maximum;
  };
  std::vector<TColonne> colonnes_;
};

class TCustomFicheListe : public QWidget, public IAffichageListe, public ICompositionListe {
  Q_OBJECT

 public:
  explicit TCustomFicheListe(QWidget* parent = nullptr);
  ~TCustomFicheListe() override;

  // --- IAffichageListe: the base's behaviour ---
  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override = 0;
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override = 0;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override;
  std::int32_t RemplirAvecSelection(TArrayOfCardinal& tableau) override;
  void MettreAJourBoutonComposantes() override {}
  // The rows ordered by a column of the kind's catalogue (a sort of the
  // shared sort choices); nothing by default.
  virtual void TrierSelonColonne(std::uint8_t /*colonne*/) {}

  // --- ICompositionListe ---
  TCompositionAffichage* GetComposition() override { return composition_; }
  void SetComposition(TCompositionAffichage* composition) override { composition_ = composition; }

  // The long title when the options have the bit of value 2, else the short one.
  std::string RecupereTitre(std::uint16_t options) const;
  // The display that hosts the window (null while it is not hosted).
  TAffichageZEM* RecupereAffichage() const;
  // The number of the work group of the hosting display (the current work
  // group when it is not hosted).
  std::uint8_t RecupereNumeroGroupeDeTravail() const;

  // The ten widths of a column for each display size and the print.
  using TLargeurs = std::array<std::int32_t, 10>;
  // Writes the columns the list shows now as the records of (this window's
  // work group, kind): position p takes rank p and the widths of element
  // p - 1 of Largeurs; a shown column beyond the widths given keeps its
  // record's widths (a new record takes its width in the list); the records
  // of columns no longer shown go.
  void RedefinirTaillesColonnes(TXeSkinListe& liste, std::uint8_t genre,
                                std::span<const TLargeurs> largeurs);
  // Applies a display size to the list: font, each shown column's width for
  // that size from its record (a column without one keeps its width), row
  // height; the spare width shared by the widening table when given. On
  // return rect.Right is the right edge the list needs, never beyond the
  // edge given.
  void AppliquerTaillesColonnes(TXeSkinListe& liste, std::uint8_t genre,
                                const TTableElargissementsColonnes* elargissements,
                                const TypeTailleAffichage& taille, TRectAffichage& rect);

  std::string TitreLong;
  std::string TitreCourt;

 protected:
  // The list's columns restored from the column table of the current work
  // group and a kind, from the kind's placeholder record: each record's
  // width at the current size, position, may be shown, is shown, may be
  // edited. Sort cursor 1 then goes on the column named.
  void RestaurerColonnesDuGenre(TXeSkinListe& liste, std::uint8_t genre,
                                const std::string& nomBidon, const std::string& colonneTri);
  // The handlers every list window gives its list: the column widths and
  // order stored in the column table of (work group, kind), the counts
  // written under the list, the key button opening the column editor, the
  // drag colours and the cursor let free on release.
  void BrancherListe(TXeSkinListe& liste, std::uint8_t genre);
  // The list of a resources' list window made as they all are: its creation
  // row's texts, its key button and hint, a vertical scroll bar, the titles
  // and the creation row fixed, several rows selected, rows created,
  // deleted and entered, lines drawn, hints shown.
  static void PreparerListeRessources(TXeSkinListe& liste, const std::string& creationCourte,
                                      const std::string& creationLongue,
                                      const std::string& bulleCle);
  // A deletion the list asks for is made: outside consultation, from the
  // Delete key, or from rows dragged and released anywhere but over a zoom
  // grid (dropped there, they are shown in it, not deleted).
  static bool SuppressionDemandee(const TXeSkinListe& liste);
  // The window's panels laid out: the title (when shown) across the top, the
  // list's panel `ecart` pixels below it, the list filling that panel.
  static void DisposerPanneaux(QWidget& fenetre, QWidget& titre, QWidget& panelListe,
                               QWidget& liste, int ecart);
  // `travail` run with the list's selection read before it and applied again
  // after it (the selection of list kind `genreListe` when none was read).
  void GarderSelection(std::uint8_t genreListe, const std::function<void()>& travail);
  // The list's selection written into list kind `genreListe`; the first item
  // of it (else of the working list) given to `courante`, which makes its
  // resource the displays' current one; the display refreshed when asked.
  // Not entered again from within.
  void PublierSelection(std::uint8_t genreListe, bool actualiser,
                        const std::function<void(std::uint32_t element)>& courante);

 private:
  TCompositionAffichage* composition_ = nullptr;
  bool publication_ = false;
};

namespace WinCustomFicheListe {

// The colours of the rows dragged from a list: white text; green while not
// dragging; while dragging, the list's selection colour inside the list,
// outside it green over a zoom grid of the current zoom display, red
// elsewhere (the selection colour in consultation, where nothing is dropped).
void CouleursGlisser(TZemCustomList& liste, std::uint32_t& fond, std::uint32_t& texte);
// The mouse released: the cursor is free again (no list holds it).
void LimiterCurseurAuBureau();
// Every row the list of that kind shows selected, as the user selects them:
// the kind's selection made of them and the list told (its first resource
// becomes the displays' one). Nothing without a list window.
void ToutSelectionner(std::uint8_t genreListe);

// The sort of a list kind's window while it is shown (what the shared
// sorts ask of each list).
std::function<void(std::uint8_t colonne)> TriDeLaListe(std::uint8_t genreListe);

// The title of a column of a kind's list (its name): bold, centred, the
// long title of its record of the current work group unless it is wider
// than the cell, then the short one.
void DessinerTitreColonne(TZemCustomList& liste, int ligne, std::uint8_t genre,
                          const std::string& nom, const QRect& rect);

// A left click on the title row of the named column: the menu, filled by
// `preparer`, pops up at the top left of the column's cell under the titles;
// true when it did.
bool MenuDeTitre(TXeSkinListe& liste, Qt::MouseButton bouton, int x, int y, const std::string& colonne,
                 QMenu& menu, const std::function<void(QMenu&)>& preparer);

// What the lists ask of the screens not built yet.
struct TServices {
  // The mouse cursor is over a grid of the zoom display while it is
  // current. Absent: no.
  std::function<bool()> CurseurSurGrilleZoom;
  // The first selected row of the current list shown in the zoom grid under
  // the cursor; false when no grid is there. Absent: none is.
  std::function<bool()> DeposerSurGrilleZoom;
  // A class dragged from the classes list and released at that point of the
  // screen: when the point is over the parts of the parts display, the
  // class becomes a part of the class shown there, in the partition shown
  // (after its refusals and question), and true; false elsewhere. Absent:
  // the parts display is nowhere.
  std::function<bool(std::uint32_t classe, int xEcran, int yEcran)> DeposerClasseDansParties;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinCustomFicheListe
}  // namespace zem
