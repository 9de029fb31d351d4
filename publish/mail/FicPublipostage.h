#pragma once
// The letter sending form of a mail merge: the current printer and the
// number of copies, the choice of the recipients' source and part, the
// templates that fit the merge (one, or in a council merge one per kind of
// recipient, ticked), and the preview, the print, or the print and e-mail
// of the letters. Each letter printed is archived once in the sent-letters
// folder and recorded among the letters sent, whatever the number of
// copies; a letter only e-mailed is neither.
//
// A recipient whose template cannot be read gets nothing, and is named once
// the run is over. The form closes with OK only when at least one letter
// was printed or sent.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QPixmap>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TDestinataire;
class TFrameChoixDestinatairePublipostage;
class TInfosPublipostage;
class TRubriquesCourrierZEM;
class TWinCourrier;
class TXeSkinListe;
class TXebsSkinButton;
class TXebsSkinComboBox;

// A row of the templates' table: a template, or the heading of its kind of
// recipient (its Numero the kind with all bits inverted).
struct TLigneModeleCourrier {
  std::uint32_t Numero = 0;
  std::uint32_t Rang = 0;
  std::uint8_t GenreDestinataire = 0;
  std::uint8_t EstDefaut = 0;
  std::uint8_t EstTitre = 0;
  std::uint8_t Selectionne = 0;
};

class TFichePublipostage : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFichePublipostage(QWidget* owner = nullptr);
  ~TFichePublipostage() override;

  // The merge (not owned), before the form is shown.
  void Initialiser(TInfosPublipostage* infos);
  // The recipient choice's report.
  void ChoixDestinataires(int source, int partie);

  void XeSkinFormArrondieShow();
  void BtnConfigurerClick();
  void BtnApercuClick();
  void BtnImprimerClick();
  void BtnImprimerMailerClick();
  // A row of the list (from 1) chosen, or toggled in a council merge.
  void ListeModeleCourrierSurSelection();
  void BasculerLettreType(int ligne);

  // The templates' rows in the list's order.
  const std::vector<TLigneModeleCourrier>& Lignes() const { return lignes_; }
  int Source() const { return source_; }
  int Partie() const { return partie_; }
  const std::string& IdentifiantAide() const { return aide_; }
  // What the last print or print-and-mail did.
  int NombreImprimes() const { return imprimes_; }
  int NombreEnvoyes() const { return envoyes_; }

  QLabel* LabelImprimante;
  QLabel* LabelNomImprimante;
  QLabel* LabelNCopie;
  TXebsSkinComboBox* ComboBoxNCopie;
  TXebsSkinButton* BtnConfigurer;
  QWidget* PanelListeInfos;
  QLabel* LabelAucuneLettreType;
  TXeSkinListe* ListeModeleCourrier;
  TXebsSkinButton* BtnApercu;
  TXebsSkinButton* BtnImprimer;
  TXebsSkinButton* BtnImprimerMailer;
  TXebsSkinButton* BtnFermer;
  QWidget* PanelContainer;
  TFrameChoixDestinatairePublipostage* FrameChoix;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void RemplirListe();
  void EtatBoutons();
  void AfficherImprimante();
  // The recipients of the template choice and of the recipient choice;
  // their number, 0 once the user is told there is none.
  int PreparerDestinataires();
  // -1 when nothing is to be done, else 0 (print all, mail those with an
  // address) or 1 (mail those, print the others).
  int ChoisirModeEnvoi();
  // Prints, archives and records one composed letter; false when no copy
  // was printed.
  bool ImprimerEtArchiver(TWinCourrier& lettre, TDestinataire& destinataire);
  void SignalerIllisibles(const std::vector<std::string>& noms);
  // Each of the n recipients' letter composed and handed over (with his
  // name) under the wait window; those whose letter could not be composed
  // named once it is over.
  void Publiposter(int n, const std::function<void(TWinCourrier& lettre, TDestinataire& destinataire,
                                                   const std::string& nom)>& envoyer);
  int NombreCopies() const;
  void Disposer();

  TInfosPublipostage* infos_ = nullptr;
  std::vector<TLigneModeleCourrier> lignes_;
  QPixmap coche_;
  int source_ = 0, partie_ = 0;
  int imprimes_ = 0, envoyes_ = 0;
  std::string aide_;
  bool montre_ = false;
};

namespace FicPublipostage {

// The letter of the recipient's template filled for him: false when the
// template or its file cannot be read, or his records are gone (the letter
// then must not be used for him).
bool ComposerPourDestinataire(TWinCourrier& lettre, TRubriquesCourrierZEM& rubriques,
                              TDestinataire& destinataire);

// The choice of the sending mode (the merge destination dialog, or what a
// test answers): -1 cancelled, 0 print all and mail a copy, 1 mail and print
// the others; given the recipients' kind, whether some have no address,
// whether several kinds are present.
struct TServices {
  std::function<int(std::uint8_t genre, bool avecImpression, bool plusieursGenres)>
      ChoisirModeEnvoi;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicPublipostage
}  // namespace zem
