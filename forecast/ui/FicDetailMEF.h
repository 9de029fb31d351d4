#pragma once
// The display "Services" of the formations tab of the forecast work group:
// the services of the formations selected in their list, one row per
// subject-formation relation with its sub-services under it, identical
// services of several formations on one row. The user switches services on
// and off (one or all), changes their subject, discipline, headcount,
// weighting, modality, durations and group size, adds a subject to the
// formations shown, splits a service into sub-services, deletes a service
// or the unused ones. Every change is made on the relations and the rows
// built again.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXeFlatBoutonImage;
class TZemCustomList;
struct TLigneDetailMEF;

class TFicheDetailMEF : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheDetailMEF(QWidget* parent = nullptr);
  ~TFicheDetailMEF() override;

  const char* ClasseFiche() const override { return "TFicheDetailMEF"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  bool EstVisible() override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelFondDetailMef;
  QWidget* PanelFenetreDetailMef;
  TXeSkinPanelTitre* PanelFondTitreMef;
  TXeSkinListe* ListeDetailMef;
  // The deactivated services hidden or shown: a picture, its hint saying
  // what a click does.
  TXeFlatBoutonImage* BtnMasquerInutiles;
  TXebsSkinButton* BtnCreerSousService;
  TXebsSkinButton* BtnSupprimer;

  // The rows built again (or only keyed and shown again), the selected rows
  // kept by their first relation.
  void Remplir(bool garderSelection, bool reconstruire);
  // The row (from 1 among the data rows) selected; null for none.
  const TLigneDetailMEF* LigneSelectionnee() const;
  void MettreAJourBoutons();
  // The buttons' actions.
  void CreerSousServices();
  void SupprimerInutilises();
  void BasculerInutilises();
  // The columns the base's option shows; the dialog of that choice from the
  // list's key button (true when it changed).
  void AppliquerColonnesVisibles();
  bool ChoisirColonnes();

 private:
  void DeclarerColonnes();
  void Disposer();
  const TLigneDetailMEF* LigneDe(const TZemCustomList& l, int ligne) const;
};

namespace FicDetailMEF {
inline TFicheDetailMEF* FicheDetailMEF = nullptr;
// A subject, a discipline, a weighting, an election modality (0 to 5) or a
// duration (0 to 24 hours by places) chosen in the program's selection
// pop-up; false when none was.
bool ChoisirUneMatiere(QWidget* parent, std::uint32_t& matiere);
bool ChoisirUneDiscipline(QWidget* parent, std::uint32_t& discipline);
bool ChoisirUnePonderation(QWidget* parent, std::uint32_t& ponderation);
bool ChoisirUneModaliteDElection(QWidget* parent, std::uint32_t& modalite);
bool ChoisirUneDuree(QWidget* parent, const char* titre, std::uint32_t& minutes);
// One of the choices (text, value) in the program's selection pop-up,
// under the title, a typed text going to the first row it begins.
bool ChoisirUnElement(QWidget* parent, const std::string& titre,
                      const std::vector<std::pair<std::string, std::uint32_t>>& choix,
                      std::uint32_t& valeur);
void Initialiser();
}  // namespace FicDetailMEF

}  // namespace zem
