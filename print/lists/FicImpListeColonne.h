#pragma once
// The form every column-list print is: the settings panel with the choice
// of the rows and its transfer panel of the offered and printed columns,
// the option of the period in the page title (shown when the base has
// several periods, kept in the first byte of the print's options), and the
// organiser of the printed columns: a one-row list whose columns are the
// printed ones (dragged to change their order, widened by their edge, their
// width typed in millimetres), over a gauge that stands for the printable
// width of the page and a red line at its end; what lies beyond is hatched.
// A member gives its print number, work group and print list kind, its
// catalogue (which columns it draws, which never leave the printed ones),
// its rows and how it draws a cell; the frame gives the page bands their
// columns.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/lists/WinImpListeColonneImpression.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRectF;
class QTableWidget;

namespace zem {

class TQRVCLBande;
class TQRVCLReport;
class TXeSkinImprimante;
class TXeSkinTransfert;
struct TColonneListe;
struct TEtatLigne;

// The organisation zone of a column-list print and its transfer panel,
// over the print's column store: the one-row list of the printed columns
// (dragged to change their order, widened by their edge, their width typed
// in millimetres), the gauge and its red line, the transfer panel of the
// offered and printed columns, the orientation and margin buttons of the
// panel, and the sort cursors. A print gives its store and what differs.
class TOrganiseurColonnes : public QObject {
 public:
  struct TMembre {
    std::function<WinImpListeColonneImpression::TMagasinColonnes&()> Magasin;
    // A column of the catalogue, which the zone and the panel show.
    std::function<bool(std::string_view nom)> EstColonne;
    // A column that never leaves the printed ones (none when empty).
    std::function<bool(std::string_view nom)> EstObligatoire;
    // A record's short and long titles.
    std::function<std::string(std::uint32_t numero, bool court)> Titre;
    // A head's text when it is not the long (or short) title; "" else.
    std::function<std::string(std::uint32_t numero)> TitreEntete;
    // The column's name under a sort cursor (1 or 2; "" when none), and the
    // cursor put on a column; the tables it needs present.
    std::function<std::string(int curseur)> NomColonneTri;
    std::function<void(int curseur, std::string_view nom)> TrierSur;
    std::function<bool()> TablePresente;
    int NombreTris = 1;
    bool IndisponiblesParNom = false;
    int LargeurTitreLong = 180;
  };
  // The panel's handlers of the transfer panel are installed at once (they
  // must be before the print's number is given); the zone by Installer.
  TOrganiseurColonnes(QWidget& fiche, TXeSkinImprimante& panneau, TMembre membre);

  QGroupBox* GroupBoxZoneImprimee = nullptr;
  QWidget* PanelListeColonne = nullptr;
  QLabel* EditZoneImprimee = nullptr;
  QFrame* GraphicPanelSeparation = nullptr;
  QTableWidget* ListeImpRessource = nullptr;
  QLabel* LabelInstruction1 = nullptr;
  QLabel* LabelInstruction2 = nullptr;
  QWidget* BandeTris = nullptr;

  // The zone made and put in the panel's content page, its orientation's
  // widths back from the memory, the list built.
  void Installer();
  bool Portrait() const;
  void ReconstruireListeImpRessource();
  void ColonneDeplacee();
  void TailleColonneChangee(int colonne, int largeur);
  void LargeurSaisie(int colonne, const std::string& texte);
  void DefilementChange(int ancienne, int nouvelle);
  void DefinirContenuTransfert(TXeSkinTransfert& t);
  void TransfertChange(TXeSkinTransfert& t);
  void PlacerCurseurTri(int curseur, int colonne);
  int ColonneDuCurseurTri(int curseur) const;
  // Transfers and rebuilds are ignored while false (another layout).
  bool Actif = true;

 private:
  WinImpListeColonneImpression::TMagasinColonnes& Magasin() const { return membre_.Magasin(); }
  std::uint32_t NumeroDeColonne(int colonne) const;
  void AppliquerTitres();
  void PlacerZone();
  QWidget& fiche_;
  TXeSkinImprimante& panneau_;
  TMembre membre_;
  std::int32_t gaucheJauge_ = 0, gaucheSeparateur_ = 0;
  bool reconstruction_ = false;
};

struct TMembreListeColonne {
  const char* Nom = "";
  const char* CleTitreFenetre = "";
  const char* CleTitre = "";
  const char* CleOptionPeriode = "";
  std::int32_t Numero = 0;
  std::uint8_t Groupe = 0, Genre = 0;
  int Largeur = 585, Hauteur = 609;
  // The records not offered take their ranks by name after a transfer.
  bool IndisponiblesParNom = false;
  // The rows are laid out by pages: a page without room for one line is
  // refused before any row is built.
  bool ParPages = false;
  // The orientation of a first use.
  bool Portrait = true;
  // The option of the period in the page title.
  bool AvecOptionPeriode = true;
  // The organiser's sort cursors: 1, or 2 for a print of two keys.
  int NombreTris = 1;
  // The message shown in place of the form when there is nothing to print
  // (empty: the form opens anyway, the report saying so at the print).
  const char* CleAucuneDonnee = "WinImpressionAucuneDonneeAImprimer";
};

class TFicheImpListeColonne : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  TFicheImpListeColonne(const TMembreListeColonne& membre, QWidget* parent = nullptr);

  QGroupBox* GroupBoxOptions = nullptr;
  QCheckBox* CheckBoxPeriodeDansLeTitre = nullptr;
  QGroupBox* GroupBoxZoneImprimee = nullptr;
  QWidget* PanelListeColonne = nullptr;
  QLabel* EditZoneImprimee = nullptr;
  QFrame* GraphicPanelSeparation = nullptr;
  QTableWidget* ListeImpRessource = nullptr;
  QLabel* LabelInstruction1 = nullptr;
  QLabel* LabelInstruction2 = nullptr;

  const TMembreListeColonne& Membre() const { return membre_; }
  bool PeriodeDansLeTitre() const;

  // The organiser rebuilt from the column records.
  void ReconstruireListeImpRessource();
  // The organiser's events, reachable by the tests as the user's acts.
  void ColonneDeplacee();
  void TailleColonneChangee(int colonne, int largeur);
  void LargeurSaisie(int colonne, const std::string& texte);
  void DefilementChange(int ancienne, int nouvelle);
  void TransfertChange(TXeSkinTransfert& t);
  // A sort cursor (1 or 2) put on a column of the organiser (from 0), as
  // when the user drags it there.
  void PlacerCurseurTri(int curseur, int colonne);
  // The organiser's column (from 0) under a sort cursor; -1 when none.
  int ColonneDuCurseurTri(int curseur) const;
  // The strip over the organiser's titles that holds the two cursors
  // (none for a print of one key, whose cursor is the title's mark).
  QWidget* BandeTris = nullptr;

  // The panel in portrait.
  bool Portrait() const;

 protected:
  // Called at the end of the member's constructor.
  void Installer();

  // The member's own: the catalogue index of a column it draws (0: not
  // drawn); a column that never leaves the printed ones; the print sort
  // column and its change; the number of rows of a choice (0 all, 1
  // extracted, 2 selected); the rows of that choice, the report reading
  // them (OnLire), their number; a body cell drawn for the current row;
  // a header's text when it is not the column's title.
  virtual std::uint8_t IndiceDessine(std::string_view nom) const = 0;
  virtual bool EstObligatoire(std::string_view nom) const = 0;
  virtual std::uint8_t ColonneTri() const = 0;
  virtual void DefinirColonneTri(std::uint8_t indice) = 0;
  // The second key of a print of two (the second cursor's column).
  virtual std::uint8_t ColonneTriSecondaire() const { return 0; }
  virtual void DefinirColonneTriSecondaire(std::uint8_t /*indice*/) {}
  virtual std::uint32_t Compter(std::uint8_t choix) const = 0;
  virtual int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) = 0;
  virtual void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) = 0;
  virtual std::string TitreEntete(const TColonneListe& c, std::uint8_t indice) const;
  // The title lines of a page (1 unless the member has more).
  virtual std::uint32_t LignesDeTitre() const { return 1; }
  // The columns a page band takes (column n of the band is the n-th).
  virtual void ColonnesDeLaPage(const std::vector<WinImpListeColonneImpression::TColonneBande>&) {}
  // A title cell of column n (from 1) of the band, on its title line; by
  // default the column's title on the first line.
  virtual void DessinerEntete(TQRVCLBande& b, const TColonneListe& c, std::uint8_t indice, int colonne,
                              const QRectF& r);
  // A column of the catalogue, which the organiser and the transfer panel
  // show (the catalogue's placeholder is none): by default those drawn.
  virtual bool EstColonne(std::string_view nom) const { return IndiceDessine(nom) != 0; }
  // A column placed on paper, in colour or in black and white.
  virtual bool PlaceeSurPapier(std::string_view nom, bool /*couleur*/) const {
    return IndiceDessine(nom) != 0;
  }

 protected:
  void DessinerTitre(TQRVCLBande& b, const TColonneListe& c, std::uint8_t indice, const QRectF& r);

 private:
  int Construire_(TQRVCLReport& report);
  TMembreListeColonne membre_;
  WinImpListeColonneImpression::TMagasinTableColonnes magasin_;
  std::unique_ptr<TOrganiseurColonnes> organiseur_;
};

}  // namespace zem
