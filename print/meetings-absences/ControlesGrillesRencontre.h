#pragma once
// The controls the meeting grids' print forms share: the two mode buttons,
// their groups and check boxes, the introduction memo, the hours per page,
// and the options written into the other mode's record.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/XeSkinImprimante.h"
#include "ui/controls/ChaineQt.h"

namespace zem::ControlesGrillesRencontre {

// A group's caption: its text between two blanks.
inline QString Encadre(const char* cle) { return VersQString(" " + Traduction::Traduire(cle) + " "); }

inline QGroupBox* Groupe(QWidget* parent, const char* nom) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(VersQString(std::string(nom)));
  new QVBoxLayout(g);
  return g;
}

inline QCheckBox* Case(QGroupBox* g, const char* nom) {
  auto* c = new QCheckBox(g);
  c->setObjectName(VersQString(std::string(nom)));
  g->layout()->addWidget(c);
  return c;
}

struct TChoixMode {
  QGroupBox* Panel;
  QRadioButton *Grille, *Liste;
};
inline TChoixMode ChoixMode(QWidget* parent) {
  TChoixMode c;
  c.Panel = new QGroupBox(parent);
  c.Panel->setObjectName(QStringLiteral("PanelChoixImpression"));
  auto* l = new QHBoxLayout(c.Panel);
  c.Grille = new QRadioButton(c.Panel);
  c.Grille->setObjectName(QStringLiteral("RBChoixImpGrille"));
  c.Liste = new QRadioButton(c.Panel);
  c.Liste->setObjectName(QStringLiteral("RBChoixImpListe"));
  l->addWidget(c.Grille);
  l->addWidget(c.Liste);
  return c;
}

// The introduction memo: the wrapped parts of one text, no line break.
inline QPlainTextEdit* Memo(QGroupBox* g) {
  auto* m = new QPlainTextEdit(g);
  m->setObjectName(QStringLiteral("MemoTexteIntroduction"));
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setFixedHeight(70);
  g->layout()->addWidget(m);
  return m;
}
// Its text: typed breaks joined without a separator, cut at its capacity.
inline std::string TexteDuMemo(const QPlainTextEdit* m, std::size_t capacite) {
  std::string t;
  for (const char c : DepuisQString(m->toPlainText()))
    if (c != '\n' && c != '\r') t += c;
  return LignesImpression::Coupe(t, capacite);
}

// "Nombre d'heures par page": 1 to 24.
inline QComboBox* BoxHeures(QGroupBox* g, QLabel*& label) {
  auto* ligne = new QWidget(g);
  auto* l = new QHBoxLayout(ligne);
  l->setContentsMargins(0, 0, 0, 0);
  label = new QLabel(ligne);
  label->setObjectName(QStringLiteral("LabelNombreHeuresParPage"));
  auto* b = new QComboBox(ligne);
  b->setObjectName(QStringLiteral("BoxNombreHeuresParPage"));
  for (int h = 1; h <= 24; ++h) b->addItem(QString::number(h));
  l->addWidget(label);
  l->addWidget(b);
  g->layout()->addWidget(ligne);
  return b;
}

// The options written into another mode's record as well, the panel's own
// settings there left alone.
inline void EcrireOptionsSous(std::int32_t numero, const std::vector<std::uint8_t>& octets) {
  std::optional<TParametresImpression> p = ParametresImpression::Lire(numero);
  if (!p) return;
  for (std::size_t i = 0; i < octets.size() && TParametresImpression::DebutOptions + i < TParametresImpression::Taille;
       ++i)
    p->Octets[TParametresImpression::DebutOptions + i] = octets[i];
  ParametresImpression::Ecrire(numero, *p);
}

// The panel given another mode's settings, the resources chosen kept
// ("Tout" is not offered).
inline void ChangerNumero(TXeSkinImprimante& imprimante, std::int32_t numero) {
  const bool selection = imprimante.Choix() == 2;
  imprimante.DefinirNumeroImpression(numero);
  imprimante.AutoriserTout(false);
  if (selection)
    imprimante.CocherSelection(true);
  else
    imprimante.CocherExtraction(true);
}

// The settings of a grid print never set before: the date in the page
// header and no header text, no footer but the establishment's name ready
// for it, no separator lines.
inline void ParametresInitiaux(TXeSkinImprimante& imprimante, bool portrait, const std::string& pied) {
  imprimante.SetSelectionPortrait(portrait);
  imprimante.SetDateAffichage(true);
  imprimante.SetEnteteAffichage(false);
  imprimante.SetA_TitrePage("");
  imprimante.SetPiedAffichage(false);
  imprimante.SetA_PiedPage(pied);
  imprimante.SetImprimerTraitSeparation(false);
}

// "Tout" is not offered: unticked for "Extraction".
inline void SansTout(TXeSkinImprimante& imprimante) {
  imprimante.AutoriserTout(false);
  if (imprimante.EstCocheTout()) {
    imprimante.CocherTout(false);
    imprimante.CocherExtraction(true);
  }
}

}  // namespace zem::ControlesGrillesRencontre
