#include "solver/coherence/windows/FicCoherenceVariable.h"

#include <QLabel>

#include <algorithm>
#include <functional>
#include <string>

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinProfesseur.h"
#include "solver/modele/ModelePlacement.h"
#include "store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicCoherenceVariable[] = {
    {"FicCoherenceVariable_RS_MaximaHoraires", "Maxima horaires"},
    {"FicCoherenceVariable_RS_Journee", "Journée"},
    {"FicCoherenceVariable_RS_Matin", "Matin"},
    {"FicCoherenceVariable_RS_Soir", "Après-midi"},
    {"FicCoherenceVariable_RS_Rien", "-"},
};

using Traduction::Traduire;

// The hour maxima of a teacher or a class, read and written through the
// setters of its table (which keep the morning and afternoon maxima within
// the day maximum).
struct TChampsMaxima {
  std::uint8_t Genre;
  TUniteTable& (*Unite)();
  std::array<std::uint8_t, 3> Champs;
  std::array<bool (*)(std::uint32_t, std::int32_t), 3> Ecrire;
};

TUniteTable& UniteProfesseurs() { return WinProfesseur::Unite(); }
TUniteTable& UniteClasses() { return WinClasse::Unite(); }

const TChampsMaxima ChampsMaxima[] = {
    {GenreProfesseur,
     &UniteProfesseurs,
     {WinProfesseur::ChampMaxHeuresParJour, WinProfesseur::ChampMaxHeuresMatin,
      WinProfesseur::ChampMaxHeuresApresMidi},
     {&WinProfesseur::ModifierMaxHeuresParJourProfesseur,
      &WinProfesseur::ModifierMaxHeuresMatinProfesseur,
      &WinProfesseur::ModifierMaxHeuresApresMidiProfesseur}},
    {GenreClasse,
     &UniteClasses,
     {WinClasse::ChampMaxHeuresParJour, WinClasse::ChampMaxHeuresMatin,
      WinClasse::ChampMaxHeuresApresMidi},
     {[](std::uint32_t n, std::int32_t v) {
        return WinClasse::ModifierMaxHeuresParJourClasse(n, static_cast<std::uint32_t>(v));
      },
      [](std::uint32_t n, std::int32_t v) {
        return WinClasse::ModifierMaxHeuresMatinClasse(n, static_cast<std::uint32_t>(v));
      },
      [](std::uint32_t n, std::int32_t v) {
        return WinClasse::ModifierMaxHeuresApresMidiClasse(n, static_cast<std::uint32_t>(v));
      }}},
};

const TChampsMaxima* ChampsDuGenre(std::uint8_t genre) {
  for (const TChampsMaxima& c : ChampsMaxima)
    if (c.Genre == genre) return &c;
  return nullptr;
}

std::string Nom(const TChampsMaxima& c, std::uint32_t numero) {
  std::string nom;
  c.Unite().AppliquerA(numero, [&] {
    nom = c.Unite().LibelleCourant();
    return true;
  });
  return nom;
}

// "-" then the durations of 1 to n places.
void Remplir(TXebsSkinComboBox* combo, std::int32_t n) {
  combo->Vider();
  combo->AjouterElement(Traduire("FicCoherenceVariable_RS_Rien"));
  for (std::int32_t p = 1; p <= n; ++p)
    combo->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * p), false), p);
}

std::int32_t PlacesParJour() {
  return std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().PlacesParJour);
}

}  // namespace

TFormCoherenceVariable::TFormCoherenceVariable(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("FormCoherenceVariable"));
  SkinGroupBoxMaxHRess = new TXeSkinGroupBox(this);
  SkinGroupBoxMaxHRess->setObjectName(QStringLiteral("SkinGroupBoxMaxHRess"));
  std::string legende(" ");
  legende += Traduire("FicCoherenceVariable_RS_MaximaHoraires");
  legende += ' ';
  SkinGroupBoxMaxHRess->SetCaption(legende);
  SkinGroupBoxMaxHRess->resize(330, 150);
  const char* legendes[] = {"FicCoherenceVariable_RS_Journee", "FicCoherenceVariable_RS_Matin",
                            "FicCoherenceVariable_RS_Soir"};
  for (int i = 0; i < 3; ++i)
    ControlesFiches::Label(SkinGroupBoxMaxHRess, "LabelMaxH", Traduire(legendes[i]),
                           QRect(10, 52 + 30 * i, 90, 22));
  for (int c = 0; c < 2; ++c) {
    const std::string suffixe = std::to_string(c + 1);
    SkinPuceMaxH[static_cast<std::size_t>(c)] = ControlesFiches::Label(
        SkinGroupBoxMaxHRess, ("SkinPuceMaxH" + suffixe).c_str(), "",
        QRect(100 + 112 * c, 24, 108, 22));
    // A name from the base, shown as typed.
    SkinPuceMaxH[static_cast<std::size_t>(c)]->setTextFormat(Qt::PlainText);
    std::array<TXebsSkinComboBox*, 2>* combos[] = {&SkinComboBoxMaxHj, &SkinComboBoxMaxHm,
                                                   &SkinComboBoxMaxHs};
    const char* noms[] = {"SkinComboBoxMaxHj", "SkinComboBoxMaxHm", "SkinComboBoxMaxHs"};
    for (int l = 0; l < 3; ++l) {
      auto* combo = new TXebsSkinComboBox(SkinGroupBoxMaxHRess);
      combo->setObjectName(VersQString(noms[l] + suffixe));
      combo->setGeometry(100 + 112 * c, 52 + 30 * l, 104, 22);
      combo->OnChange = [this, c, l](TXebsSkinComboBox& s) {
        SkinComboBoxContrainteChange(c, l, s.ItemIndex());
      };
      (*combos[l])[static_cast<std::size_t>(c)] = combo;
    }
  }
  SkinGroupBoxMaxHRess->hide();
}

void TFormCoherenceVariable::Initialiser(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint8_t genreSecondaire,
                                         std::uint32_t ressourceSecondaire) {
  genres_ = {genre, genreSecondaire};
  ressources_ = {ressource, ressourceSecondaire};
  for (int c = 0; c < 2; ++c) AfficherMaximaRessource(c);
}

QWidget* TFormCoherenceVariable::PlacerGroupe(QWidget* zone, QWidget* precedent, QWidget* groupe) {
  groupe->setParent(zone);
  const int gauche = precedent != nullptr ? precedent->x() + precedent->width() + 4 : 0;
  // Each box as high as the area, its width cut to the room left.
  zone->resize(zone->width(), std::max(zone->height(), groupe->height()));
  groupe->setGeometry(gauche, 0, std::min(groupe->width(), std::max(0, zone->width() - gauche)),
                      zone->height());
  groupe->show();
  return groupe;
}

QWidget* TFormCoherenceVariable::AfficherMaxima(QWidget* zone, QWidget* precedent) {
  if (ChampsDuGenre(genres_[0]) == nullptr) return nullptr;
  return PlacerGroupe(zone, precedent, SkinGroupBoxMaxHRess);
}

void TFormCoherenceVariable::Reprendre() {
  SkinGroupBoxMaxHRess->hide();
  SkinGroupBoxMaxHRess->setParent(this);
}

void TFormCoherenceVariable::AfficherMaximaRessource(int colonne) {
  const auto i = static_cast<std::size_t>(colonne);
  const TChampsMaxima* champs = ChampsDuGenre(genres_[i]);
  const bool visible = champs != nullptr && ressources_[i] != 0;
  SkinPuceMaxH[i]->setVisible(visible);
  for (auto* combo : {SkinComboBoxMaxHj[i], SkinComboBoxMaxHm[i], SkinComboBoxMaxHs[i]})
    combo->setVisible(visible);
  if (!visible) return;
  const std::uint32_t r = ressources_[i];
  SkinPuceMaxH[i]->setText(VersQString(Nom(*champs, r)));
  const auto valeur = [&](int l) {
    return static_cast<int>(
        champs->Unite().ValeurDuModificateur(r, champs->Champs[static_cast<std::size_t>(l)]));
  };
  const std::int32_t p = PlacesParJour();
  Remplir(SkinComboBoxMaxHj[i], p - 1);
  const int jour = valeur(0);
  SkinComboBoxMaxHj[i]->SetItemIndex(std::min(jour, p - 1));
  const std::int32_t m = jour != 0 ? jour : p - 1;
  Remplir(SkinComboBoxMaxHm[i], m);
  Remplir(SkinComboBoxMaxHs[i], m);
  SkinComboBoxMaxHm[i]->SetItemIndex(std::min(valeur(1), m));
  SkinComboBoxMaxHs[i]->SetItemIndex(std::min(valeur(2), m));
}

void TFormCoherenceVariable::SkinComboBoxContrainteChange(int colonne, int limite, int indice) {
  const auto i = static_cast<std::size_t>(colonne);
  const TChampsMaxima* champs = ChampsDuGenre(genres_[i]);
  if (champs == nullptr || ressources_[i] == 0 || indice < 0 || limite < 0 || limite > 2) return;
  champs->Ecrire[static_cast<std::size_t>(limite)](ressources_[i], indice);
  for (int c = 0; c < 2; ++c) AfficherMaximaRessource(c);
}

namespace FicCoherenceVariable {
void Initialiser() { Traduction::AjouterTextes(TextesFicCoherenceVariable); }
}  // namespace FicCoherenceVariable

}  // namespace zem
