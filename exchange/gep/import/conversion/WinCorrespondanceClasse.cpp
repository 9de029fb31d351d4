/*
 * Pairs GEP divisions with classes of the base in a small sorted store, then writes the choices
 * into the class table. RemplirLignes builds the rows and proposes classes by name.
 * AssocierClasse, DefinirAction and BasculerNom then change a row through its rank, and Appliquer
 * carries the rows out. A row is changed by copying it, altering the copy and handing it to
 * Remplacer. The key fields, NomGEP and DivisionGEP, are left alone after insertion, so ranks stay
 * valid while rows are rewritten.
 */
#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"

#include <map>
#include <string>

#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinNiveau.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::WinCorrespondanceClasse {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinCorrespondanceClasseIssueDeGEP", " ( issue de GEP )"},
};

std::string_view SansBlancsAuxBouts(std::string_view t) {
  // Text made of blanks alone gives an empty view. The result points into the caller's text and
  // lives no longer than it.
  const std::size_t debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  // For "  6A " the first kept position is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// A row left without correspondence.
void Reinitialiser(TLigneCorrespondanceClasse& l) {
  // The division's own fields and GarderNomZem are left as they were; the fields describing the
  // base class are emptied.
  l.Action = Ignorer;
  l.Classe = 0;
  l.NomZem = "";
  l.EffectifZem = 0;
  l.NiveauZem = 0;
}

// The row takes the class as its correspondence, every other row holding a
// class of that name losing its own first.
void PrendreClasse(TLignesCorrespondanceClasse& lignes, std::uint32_t rang, std::uint32_t classe,
                   bool garderNomZem) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c) return;
  // The name is copied once the class is known to exist. An unknown class returns above, before
  // another row has lost its own.
  const std::string nom = c->Nom.str();
  for (std::uint32_t r = 1; r <= lignes.Nombre(); ++r) {
    const TLigneCorrespondanceClasse* autre = lignes.Ligne(r);
    if (r == rang || !autre || autre->Action != Associer || !(autre->NomZem == nom)) continue;
    // Remplacer writes into the store that the pointer reads from, so the row is copied first.
    TLigneCorrespondanceClasse l = *autre;
    Reinitialiser(l);
    lignes.Remplacer(r, l);
  }
  // The row is read again here because the loop has rewritten other records of the store.
  const TLigneCorrespondanceClasse* ligne = lignes.Ligne(rang);
  if (!ligne) return;
  TLigneCorrespondanceClasse l = *ligne;
  l.Action = Associer;
  l.Classe = classe;
  l.NomZem = nom;
  l.EffectifZem =
      static_cast<std::int32_t>(WinEffectif::EffectifRessource(TGenreRessource::Classe, classe));
  l.NiveauZem = c->Niveau;
  l.GarderNomZem = garderNomZem;
  lignes.Remplacer(rang, l);
}

// The staged students of each division name.
std::map<std::string, std::int32_t, std::less<>> EffectifsParNom() {
  // The transparent comparison lets RemplirLignes search with a string view, without building a
  // string.
  std::map<std::string, std::int32_t, std::less<>> effectifs;
  auto& eleves = WinEleveGEP::Unite();
  auto& divisions = WinDivisionGEP::Unite();
  if (!eleves.Handle() || !divisions.Handle()) return effectifs;
  std::map<std::uint32_t, std::int32_t> parDivision;
  for (Xi::TCurseurXi c(eleves.Handle(), 0); c.Suivant();)
    if (const std::uint32_t d = static_cast<const TEleveGEP*>(c.Article())->DivisionGEP; d != 0)
      ++parDivision[d];
  // Counts are added by name, so two divisions called "6A" with 12 and 15 students both show 27.
  // Students whose division record is gone are left out.
  for (const auto& [division, nombre] : parDivision)
    if (const TDivisionGEP* d = divisions.Vue().Si(division))
      effectifs[d->Nom.str()] += nombre;
  return effectifs;
}

}  // namespace

// ---- The rows' store

TLignesCorrespondanceClasse::TLignesCorrespondanceClasse() {
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(TLigneCorrespondanceClasse), 1);
  if (!h) return;
  // The handle doubles as the address of the current record's buffer, which is why the index
  // segments can be described by the addresses of its fields.
  const auto* l = static_cast<TLigneCorrespondanceClasse*>(h);
  Xi::DefinirIndex(h, IndexLignes, 2, true);
  Xi::DefinirSegment(h, IndexLignes, 1, &l->NomGEP, sizeof l->NomGEP, Comparai::ComparaisonString);
  // The division number as second segment keeps two divisions of the same name apart in a unique
  // index.
  Xi::DefinirSegment(h, IndexLignes, 2, &l->DivisionGEP, sizeof l->DivisionGEP,
                     Comparai::ComparaisonCardinaux);
  handle_ = h;
}

TLignesCorrespondanceClasse::~TLignesCorrespondanceClasse() { Xi::Detruire(handle_); }

std::uint32_t TLignesCorrespondanceClasse::Nombre() const { return Xi::NombreArticles(handle_); }

const TLigneCorrespondanceClasse* TLignesCorrespondanceClasse::Ligne(std::uint32_t rang) const {
  if (!handle_ || rang == 0 || rang > Nombre()) return nullptr;
  const std::uint32_t n = Xi::NumeroAuRang(handle_, rang, IndexLignes);
  return n ? static_cast<const TLigneCorrespondanceClasse*>(Xi::ArticleSi(handle_, n)) : nullptr;
}

std::vector<TLigneCorrespondanceClasse> TLignesCorrespondanceClasse::Lignes() const {
  std::vector<TLigneCorrespondanceClasse> r;
  if (!handle_) return r;
  for (Xi::TCurseurXi c(handle_, IndexLignes); c.Suivant();)
    r.push_back(*static_cast<const TLigneCorrespondanceClasse*>(c.Article()));
  return r;
}

bool TLignesCorrespondanceClasse::Inserer(const TLigneCorrespondanceClasse& ligne) {
  if (!handle_) return false;
  *static_cast<TLigneCorrespondanceClasse*>(handle_) = ligne;
  // The copy above filled the current record's buffer, which this call files as a new record.
  return Xi::Inserer(handle_);
}

bool TLignesCorrespondanceClasse::Remplacer(std::uint32_t rang, const TLigneCorrespondanceClasse& ligne) {
  // The move comes before the buffer is filled, because Modifier rewrites the record the store
  // stands on.
  if (!Ligne(rang) || !Xi::AllerAuRang(handle_, IndexLignes, rang)) return false;
  *static_cast<TLigneCorrespondanceClasse*>(handle_) = ligne;
  return Xi::Modifier(handle_);
}

// ---- The rules

std::uint32_t NiveauDuNomGEP(std::string_view nom) {
  if (nom.empty() || !WinNiveau::Unite().Handle()) return 0;
  // Index 0 is for '6' and index 5 for '1': "6A" gives 0, "3B" gives 3, and "TS" keeps 6.
  std::size_t i = 6;
  if (nom.front() >= '1' && nom.front() <= '6') i = static_cast<std::size_t>('6' - nom.front());
  // The level table is put back where it was on return, after the number found has been read.
  TGardePosition garde(WinNiveau::Unite());
  return WinNiveau::AllerAuNiveauDeLibelle(Traduction::Traduire(WinNiveau::ClesLibelles[i]))
             ? WinNiveau::Unite().NumeroCourant()
             : 0;
}

void RemplirLignes(TLignesCorrespondanceClasse& lignes) {
  auto& divisions = WinDivisionGEP::Unite();
  if (!divisions.Handle() || !lignes.Handle()) return;
  const auto effectifs = EffectifsParNom();
  TGardePosition gardeClasses(WinClasse::Unite());
  for (const std::uint32_t division : divisions.NumerosDansLOrdre(WinDivisionGEP::IndexEtablissement)) {
    const TDivisionGEP* d = divisions.Vue().Si(division);
    // Parts have no row of their own, and divisions already processed are not offered again.
    if (!d || d->Partie || d->Traite) continue;
    TLigneCorrespondanceClasse l{};
    l.DivisionGEP = division;
    l.NomGEP = d->Nom.vue();
    const auto e = effectifs.find(d->Nom.vue());
    l.EffectifGEP = e == effectifs.end() ? 0 : e->second;
    l.NiveauGEP = NiveauDuNomGEP(l.NomGEP.vue());
    Reinitialiser(l);
    if (!lignes.Inserer(l)) continue;
    const std::string_view nom = SansBlancsAuxBouts(l.NomGEP.vue());
    // The default class is refused as a proposal, even when its name matches.
    if (!nom.empty() && WinClasse::AllerALaClasseDeNom(nom) && !WinClasse::Unite().EstParDefaut()) {
      const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
      // The row just inserted is the store's current one.
      PrendreClasse(lignes, Xi::RangCourant(lignes.Handle(), IndexLignes), classe, true);
    }
  }
}

bool AssocierClasse(TLignesCorrespondanceClasse& lignes, std::uint32_t rang, std::uint32_t classe,
                    bool garderNomZem) {
  // True means that the row exists. A class number unknown to the base also gives true and leaves
  // the rows as they were.
  if (!lignes.Ligne(rang)) return false;
  if (classe != 0) PrendreClasse(lignes, rang, classe, garderNomZem);
  return true;
}

bool DefinirAction(TLignesCorrespondanceClasse& lignes, std::uint32_t rang, std::uint8_t action) {
  const TLigneCorrespondanceClasse* ligne = lignes.Ligne(rang);
  if (!ligne) return false;
  // A class to create or no correspondence: the row holds no class any more.
  TLigneCorrespondanceClasse l = *ligne;
  Reinitialiser(l);
  // Set after the reset, which puts Ignorer. With Associer given here the row would hold class 0,
  // and Appliquer passes over such a row.
  l.Action = action;
  return lignes.Remplacer(rang, l);
}

bool BasculerNom(TLignesCorrespondanceClasse& lignes, std::uint32_t rang) {
  const TLigneCorrespondanceClasse* ligne = lignes.Ligne(rang);
  if (!ligne || ligne->Action != Associer) return false;
  TLigneCorrespondanceClasse l = *ligne;
  l.GarderNomZem = !l.GarderNomZem;
  return lignes.Remplacer(rang, l);
}

std::string TexteNomZem(const TLigneCorrespondanceClasse& ligne) {
  switch (ligne.Action) {
    case Associer:
      return ligne.NomZem.str();
    case Creer:
      return ligne.NomGEP.str() + Traduction::Traduire("WinCorrespondanceClasseIssueDeGEP");
    default:
      return {};
  }
}

std::string TexteNomChoisi(const TLigneCorrespondanceClasse& ligne) {
  switch (ligne.Action) {
    case Associer:
      return ligne.GarderNomZem ? ligne.NomZem.str() : ligne.NomGEP.str();
    case Creer:
      return ligne.NomGEP.str();
    default:
      return {};
  }
}

std::uint32_t RangSuivantSansCorrespondance(const TLignesCorrespondanceClasse& lignes,
                                            std::uint32_t rang) {
  const std::uint32_t n = lignes.Nombre();
  for (std::uint32_t k = 1; k <= n; ++k) {
    // Ranks run from 1 and wrap round. With 4 rows and rank 3, the ranks tried are 4, 1 and 2,
    // then 3 ends the loop. Rank 0 starts at row 1, and an empty store never reaches the modulo.
    const std::uint32_t r = (rang + k - 1) % n + 1;
    if (r == rang) break;
    if (const TLigneCorrespondanceClasse* l = lignes.Ligne(r); l && l->Action == Ignorer) return r;
  }
  return rang;
}

void Appliquer(const TLignesCorrespondanceClasse& lignes) {
  auto& classes = WinClasse::Unite();
  if (!classes.Handle()) return;
  TGardePosition garde(classes);
  for (const TLigneCorrespondanceClasse& l : lignes.Lignes()) {
    if (l.Action == Associer && l.Classe != 0) {
      // The setters below act on the class table's current record, so a class that can't be
      // reached is skipped before they run.
      if (!WinClasse::AllerALaClasse(l.Classe)) continue;
      WinClasse::ModifierDivisionGEPClasseCourante(l.DivisionGEP);
      if (!l.GarderNomZem) WinClasse::ModifierNomClasseCourante(l.NomGEP.vue());
      // The head count then comes from the class's students.
      WinClasse::ModifierEffectifClasseCourante(0);
    } else if (l.Action == Creer) {
      // When the class can't be created the row is skipped, so that the division is not written on
      // whichever class is current.
      if (!WinClasse::CreerClasse(l.NomGEP.vue())) continue;
      WinClasse::ModifierDivisionGEPClasseCourante(l.DivisionGEP);
      WinClasse::ModifierNiveauClasseCourante(l.NiveauGEP, false);
      // Shown in the classes list, which shows the extracted classes: a
      // working flag, no change of the base to record.
      classes.Tampon()->EstExtraite = true;
      Xi::Modifier(classes.Handle());
    }
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }
void Finaliser() {}

}  // namespace zem::WinCorrespondanceClasse
