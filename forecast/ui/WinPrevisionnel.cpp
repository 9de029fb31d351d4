#include "forecast/ui/WinPrevisionnel.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinPrevisionnel {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesPrevisionnel[] = {
    {"FicListeMEFQuestionSupprimer", "Voulez-vous supprimer"},
    {"FicListeMEFCeMEF", "cette formation ?"},
    {"FicListeMEFCesMEF", "ces formations ?"},
    {"FicListeMEFImpossibleClassePlusieurs", "La formation "},
    {"FicListeMEFEstAffecte", " est affectée à des classes."},
    {"FicListeMEFNonSupprime", "Elle n'a pas été supprimée."},
};

// The rows, in display order, while the list is shown.
std::unique_ptr<std::vector<TLigneMEF>>& Lignes() {
  static std::unique_ptr<std::vector<TLigneMEF>> lignes;
  return lignes;
}

// The rank (from 1) of each row in the order a comparison gives, equal
// values in the rows' order.
template <class Moins>
std::vector<std::int32_t> Rangs(const std::vector<TLigneMEF>& lignes, Moins moins) {
  std::vector<std::size_t> ordre(lignes.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return moins(lignes[a], lignes[b]); });
  std::vector<std::int32_t> rangs(lignes.size());
  for (std::size_t r = 0; r < ordre.size(); ++r) rangs[ordre[r]] = static_cast<std::int32_t>(r + 1);
  return rangs;
}

bool OrdreCodes(const TLigneMEF& a, const TLigneMEF& b) {
  const int c = Comparai::ComparaisonString(&a.Code, &b.Code, sizeof(a.Code));
  return c != 0 ? c < 0 : Comparai::ComparaisonString(&a.Code2, &b.Code2, sizeof(a.Code2)) < 0;
}

TLigneMEF* LigneModifiable(std::uint32_t mef) {
  if (!Lignes()) return nullptr;
  for (TLigneMEF& l : *Lignes())
    if (l.MEF == mef) return &l;
  return nullptr;
}

}  // namespace

std::uint8_t IndiceColonneMEF(const std::string& nom) {
  for (std::uint8_t i = 1; i < 7; ++i)
    if (nom == ColonnesMEF[i]) return i;
  return 0;
}

std::uint8_t& TypeTriMEF() {
  static std::uint8_t type = TriLibelle;
  return type;
}

bool LignesMEFExistent() { return Lignes() != nullptr; }

void CreerLignesMEF() { Lignes() = std::make_unique<std::vector<TLigneMEF>>(); }

void LibererLignesMEF() { Lignes().reset(); }

TLigneMEF LigneDuMEFCourant() {
  TLigneMEF l;
  const TMEF* m = WinMEF::Unite().NumeroCourant() ? WinMEF::Unite().Tampon() : nullptr;
  if (!m) return l;
  l.LibelleLong = m->LibelleLong;
  l.Code = m->Code;
  l.Code2 = m->Code2;
  l.EffectifMEF = m->EffectifMEF;
  l.EffectifParClasse = m->EffectifParClasse;
  l.Niveau = m->Niveau;
  l.MEF = WinMEF::Unite().NumeroCourant();
  l.CreationManuelle = m->CreationManuelle;
  return l;
}

void RemplirLignesMEF() {
  if (!Lignes()) CreerLignesMEF();
  Lignes()->clear();
  auto& mefs = WinMEF::Unite();
  if (mefs.Handle()) {
    TGardePosition garde(mefs);
    mefs.Parcourir(WinMEF::IndexCodes, [] {
      Lignes()->push_back(LigneDuMEFCourant());
      return false;
    });
  }
  TrierLignesMEF(TypeTriMEF());
}

void TrierLignesMEF(std::uint8_t type) {
  if (!Lignes()) return;
  std::vector<TLigneMEF>& lignes = *Lignes();
  // Equal keys keep the order of the codes.
  std::stable_sort(lignes.begin(), lignes.end(), OrdreCodes);
  std::vector<std::int32_t> rangs;
  switch (type) {
    case TriLibelle:
      rangs = Rangs(lignes, [](const TLigneMEF& a, const TLigneMEF& b) {
        return Comparai::ComparaisonString(&a.LibelleLong, &b.LibelleLong, sizeof(a.LibelleLong)) < 0;
      });
      break;
    case TriCode:
      rangs = Rangs(lignes, [](const TLigneMEF& a, const TLigneMEF& b) {
        return Comparai::ComparaisonString(&a.Code, &b.Code, sizeof(a.Code)) < 0;
      });
      break;
    case TriCode2:
      rangs = Rangs(lignes, [](const TLigneMEF& a, const TLigneMEF& b) {
        return Comparai::ComparaisonString(&a.Code2, &b.Code2, sizeof(a.Code2)) < 0;
      });
      break;
    default:
      break;
  }
  void* niveaux = WinNiveau::Unite().Handle();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TLigneMEF& l = lignes[i];
    switch (type) {
      case TriLibelle:
      case TriCode:
      case TriCode2:
        l.CleTri = rangs[i];
        break;
      case TriEffectif:
        l.CleTri = l.EffectifMEF == 0 ? CleVide : l.EffectifMEF;
        break;
      case TriNiveau: {
        const std::uint32_t r =
            niveaux && l.Niveau ? Xi::RangDe(niveaux, l.Niveau, WinNiveau::IndexLibelle) : 0;
        l.CleTri = r == 0 ? CleVide : static_cast<std::int32_t>(r);
        break;
      }
      case TriEffectifParClasse:
        l.CleTri = l.EffectifParClasse == 0 ? CleVide : l.EffectifParClasse;
        break;
      default:
        break;
    }
  }
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneMEF& a, const TLigneMEF& b) { return a.CleTri < b.CleTri; });
}

std::size_t NombreLignesMEF() { return Lignes() ? Lignes()->size() : 0; }

const TLigneMEF* LigneMEF(std::size_t rang) {
  if (!Lignes() || rang == 0 || rang > Lignes()->size()) return nullptr;
  return &(*Lignes())[rang - 1];
}

std::size_t RangDuMEF(std::uint32_t mef) {
  if (!Lignes() || mef == 0) return 0;
  for (std::size_t i = 0; i < Lignes()->size(); ++i)
    if ((*Lignes())[i].MEF == mef) return i + 1;
  return 0;
}

bool CreerMEFDepuisLigne(const TLigneMEF& ligne) {
  return WinMEF::CreerMEF(ligne.Code.vue(), ligne.Code2.vue(), "", ligne.LibelleLong.vue(), true);
}

bool ModifierTexteMEF(std::uint32_t mef, TTexteMEF champ, const std::string& texte) {
  auto& mefs = WinMEF::Unite();
  if (!mefs.Handle() || !mefs.Existe(mef)) return false;
  TMEF avant{}, apres{};
  bool ecrit = false;
  mefs.AppliquerA(mef, [&] {
    TMEF& m = *mefs.Tampon();
    avant = m;
    switch (champ) {
      case TTexteMEF::LibelleLong:
        m.LibelleLong = texte;
        break;
      case TTexteMEF::Code:
        m.Code = texte;
        break;
      case TTexteMEF::Code2:
        m.Code2 = texte;
        break;
    }
    ecrit = Xi::Modifier(mefs.Handle());
    // A refused write leaves the buffer as the record.
    if (!ecrit) m = avant;
    apres = m;
    return ecrit;
  });
  if (!ecrit) return false;
  if (TLigneMEF* l = LigneModifiable(mef)) {
    l->LibelleLong = apres.LibelleLong;
    l->Code = apres.Code;
    l->Code2 = apres.Code2;
  }
  return true;
}

bool ModifierEffectifMEF(std::uint32_t mef, std::int32_t effectif) {
  if (!WinMEF::Unite().Handle() || !WinMEF::ModifierEffectifMEFMEF(mef, effectif)) return false;
  if (TLigneMEF* l = LigneModifiable(mef)) l->EffectifMEF = effectif;
  return true;
}

bool ModifierEffectifParClasseMEF(std::uint32_t mef, std::int32_t effectif) {
  if (!WinMEF::Unite().Handle() || !WinMEF::ModifierEffectifParClasseMEF(mef, effectif))
    return false;
  if (TLigneMEF* l = LigneModifiable(mef)) l->EffectifParClasse = effectif;
  return true;
}

bool ModifierNiveauMEF(std::uint32_t mef, std::uint32_t niveau) {
  if (!WinMEF::Unite().Handle() || !WinMEF::ModifierNiveauMEF(mef, niveau)) return false;
  if (TLigneMEF* l = LigneModifiable(mef)) l->Niveau = niveau;
  return true;
}

std::vector<std::uint32_t>& MEFsAffiches() {
  static std::vector<std::uint32_t> mefs;
  return mefs;
}

bool MEFSansClasse(std::uint32_t mef) {
  if (!WinRelationClasseMEF::Unite().Handle()) return true;
  return !WinRelationClasseMEF::ParcourirClassesDuMEF(mef, [] { return true; });
}

bool SupprimerMEFs(std::vector<std::uint32_t>& mefs) {
  auto& unite = WinMEF::Unite();
  if (!unite.Handle()) return false;
  std::vector<std::uint32_t> listes;
  for (const std::uint32_t m : mefs)
    if (unite.Existe(m)) listes.push_back(m);
  if (listes.empty()) return false;
  std::string question = Traduire("FicListeMEFQuestionSupprimer");
  question += ' ';
  question += Traduire(listes.size() == 1 ? "FicListeMEFCeMEF" : "FicListeMEFCesMEF");
  const TBoutonsMessage ouiNon = BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo));
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation, ouiNon) != mrYes)
    return false;
  std::vector<std::uint32_t> restants;
  for (const std::uint32_t mef : listes) {
    const std::string nom = unite.Valeur(mef, &TMEF::LibelleLong);
    if (!MEFSansClasse(mef)) {
      std::string texte;
      if (mefs.size() == 1) {
        texte = Traduire("FicListeMEFImpossibleClasse");
      } else {
        texte = Traduire("FicListeMEFImpossibleClassePlusieurs");
        texte += nom;
        texte += Traduire("FicListeMEFEstAffecte");
        texte += "\r\n";
        texte += Traduire("FicListeMEFNonSupprime");
      }
      VclDialogue::AfficherMessage(true, texte, "", gmMessage, BoutonsDeValeur(1u << mdbOk));
      restants.push_back(mef);
      continue;
    }
    if (!unite.Valeur(mef, &TMEF::CreationManuelle)) {
      std::string texte = Traduire("FicListeMEFAttention");
      texte += nom;
      texte += Format(Traduire("FicListeMEFCreeDepuisGEP"), std::string("GEP"));
      texte += "\r\n";
      texte += Traduire("FicListeMEFVoulezVousSupprimer");
      if (VclDialogue::AfficherMessage(true, texte, "", gmConfirmation, ouiNon) != mrYes) {
        restants.push_back(mef);
        continue;
      }
    }
    if (!WinMEF::SupprimerMEF(mef, false)) restants.push_back(mef);
  }
  mefs = restants;
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesPrevisionnel); }

void Finaliser() {
  LibererLignesMEF();
  MEFsAffiches().clear();
  TypeTriMEF() = TriLibelle;
}

}  // namespace zem::WinPrevisionnel
