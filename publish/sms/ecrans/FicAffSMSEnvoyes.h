#pragma once
// The display of the SMS sent (Courriers > SMS > "SMS envoyés"): over the
// period chosen in its frame, the messages with their date, class,
// recipient, template or text, number, status and cost, as a flat list
// sorted by a column or as a tree of totals by month, class or kind and
// recipient; the period's total cost, the date of the last refresh of the
// statuses, the refresh of the pending statuses and the deletion of the
// selected messages. The period, the depth and the sort column stay from
// one visit to the next while the program runs.

#include <cstdint>
#include <memory>
#include <string>

#include "app/FicAffichageZEM.h"
#include "framework/DateHeure.h"

class QLabel;

namespace zem {

class TFrameChoixDates;
class TInfosAffichageSMSEnvoyes;
class TXePanelArrondi;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TZemCustomList;

class TFicheAffSMSEnvoyes : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffSMSEnvoyes(QWidget* parent = nullptr);
  ~TFicheAffSMSEnvoyes() override;

  const char* ClasseFiche() const override { return "TFicheAffSMSEnvoyes"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  // The name of the period chosen (empty when it is no entry of the frame's list).
  void LibellePeriode(std::string& texte) const;
  TInfosAffichageSMSEnvoyes& InfosSMS() const { return *infos_; }
  // The list drawn again from the data.
  void AfficherListe();

  void BtnMAJSMSClick();
  void BtnSupprimerSMSClick();
  void ListeSMSBoutonNiveauClick();

  TXeSkinPanel* PanelSMSEnvoyes;
  TXeSkinPanelTitre* PanelTitre;
  TXeSkinPanel* PanelPeriode;
  TFrameChoixDates* FrameChoixDates;
  TXeSkinListe* ListeSMS;
  TXePanelArrondi* PanelCoutTotal;
  QLabel* LabelCoutTotal;
  QLabel* LabelValeurCoutTotal;
  TXeSkinPanel* PanelInfos;
  QLabel* LabelInfos;
  TXeSkinPanel* PanelBoutons;
  TXebsSkinButton* BtnSupprimerSMS;
  TXebsSkinButton* BtnMAJSMS;

 private:
  void DefinirColonnes();
  void AjusterColonnes();
  void RecalculerSelection();
  void ChangementPeriode(TDateTime debut, TDateTime fin);
  void Disposer();
  // The data's row of a list row made current; false when there is none.
  bool AllerALaLigneDeListe(const TZemCustomList& liste, int ligne) const;
  std::unique_ptr<TInfosAffichageSMSEnvoyes> infos_;
};

namespace FicAffSMSEnvoyes {

inline TFicheAffSMSEnvoyes* Instance = nullptr;
// Kept from one visit of the display to the next (0: not chosen yet).
inline TDateTime DateDebutSMS = 0, DateFinSMS = 0;
inline std::uint8_t Niveau = 1;
inline std::uint8_t ColonneTri = 0;

// The edit procedure of every column: a total of the grid row opened or
// closed, and the display's list shown again when it is that list.
void CliquerCellule(TZemCustomList& liste, int ligne);

void Initialiser();
void Finaliser();

}  // namespace FicAffSMSEnvoyes
}  // namespace zem
