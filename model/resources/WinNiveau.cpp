#include "model/resources/WinNiveau.h"

#include <cstring>
#include <set>
#include <utility>

#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "store/Traces.h"

namespace zem::WinNiveau {

namespace {

const Traduction::TTexte TextesNiveau[] = {
    {"WinRessoLibelleNiveau1", "6ème"},      {"WinRessoLibelleNiveau2", "5ème"},
    {"WinRessoLibelleNiveau3", "4ème"},      {"WinRessoLibelleNiveau4", "3ème"},
    {"WinRessoLibelleNiveau5", "2nde"},      {"WinRessoLibelleNiveau6", "1ère"},
    {"WinRessoLibelleNiveau7", "Terminale"},
};

using N = TNiveau;

// The label a level of the program takes: the text of its key, cut to the
// field.
std::string LibelleProtege(std::size_t i) {
  return ShortString<10>(Traduction::Traduire(ClesLibelles[i])).str();
}

// Old files may begin a label with blanks or tabs: each becomes "_".
bool MarquerBlancsDeTete(const std::uint8_t*, N& n) {
  const std::string l = n.Libelle.str();
  std::size_t k = 0;
  while (k < l.size() && (l[k] == ' ' || l[k] == '\t')) ++k;
  if (k > 0) n.Libelle = std::string(k, '_') + l.substr(k);
  return true;
}

TDescriptionTable Description() {
  TDescripteur<N> t("NIVEAU", CodeTable, "Niveau", "Niveau", "le niveau");
  t.Modificateur(ChampLibelle, &N::Libelle, TOptionsModificateur{.Mot = "LIBELLE"});
  t.Disposition(TailleFichier).Champ(&N::Ident, 0).Champ(&N::Libelle, 4).Zeros(15, 1);
  t.DispositionAncienFormat(4, AvantVersion(8, 5, 0))
      .Champ(&N::Libelle, 0, 4)
      .ApresDecodage(&MarquerBlancsDeTete);
  t.DispositionAncienFormat(11, AvantVersion(10))
      .Champ(&N::Libelle, 0)
      .ApresDecodage(&MarquerBlancsDeTete);
  t.Index(IndexLibelle, true).Segment(&N::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &N::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  t.MotsCommandes("NIVEAUX", WinTraitement::TGenreMot::Masculin);
  t.D.CreerParDefaut = [] {
    for (std::size_t i = 0; i < std::size(ClesLibelles); ++i) CreerNiveau(LibelleProtege(i));
  };
  // The seven levels of the program are protected; none stands for "no
  // level" (that is 0).
  t.D.EstParDefaut = [](const void* a) {
    const std::string l = static_cast<const N*>(a)->Libelle.str();
    for (std::size_t i = 0; i < std::size(ClesLibelles); ++i)
      if (l == LibelleProtege(i)) return true;
    return false;
  };
  // The records of a deleted level, in their order: the forecast courses,
  // formations, classes, groups, forecast structures lose it, its
  // nomenclature and teacher links go, the planned classes lose it.
  t.Cascade("COURSPREVISIONNEL.NumeroNiveau")
      .Cascade("MEF.NumeroNiveau")
      .Cascade("CLASSE.NumeroNiveau")
      .Cascade("GROUPE.NumeroNiveau")
      .Cascade("STRUCTUREPRV.NumeroNiveau")
      .Cascade("RELATIONNOMENCLATURENIVEAU.NumeroNiveau")
      .Cascade("RELATIONPROFNIVEAU.NumeroNiveau")
      .Cascade("CLASSEPREV.NumeroNiveau");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TNiveau>& Unite() {
  static TTableDe<TNiveau> unite(Description());
  return unite;
}

bool CreerNiveau(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<N*>(a)->Libelle = libelle; });
}

bool AllerAuNiveauDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &N::Libelle, libelle);
}

std::uint32_t NumeroNiveauDeCode(std::string_view code) {
  if (code.empty() || !Unite().Handle()) return 0;
  std::size_t i = 0;
  switch (code.front()) {
    case '6':
      i = 1;
      break;
    case '5':
      i = 2;
      break;
    case '4':
      i = 3;
      break;
    case '3':
      i = 4;
      break;
    case '2':
      i = 5;
      break;
    case '1':
      i = 6;
      break;
    case 'T':
    case 't':
      i = 7;
      break;
    default:
      return 0;
  }
  TGardePosition garde(Unite());
  return AllerAuNiveauDeLibelle(LibelleProtege(i - 1)) ? Unite().NumeroCourant() : 0;
}

std::uint32_t NombreDeNiveauxDesMEF() {
  std::set<std::uint32_t> niveaux;
  ParcourirNiveaux(IndexLibelle, [&] {
    const std::uint32_t n = Unite().NumeroCourant();
    if (WinMEF::ParcourirMEFDeNiveau(n, [] { return true; })) niveaux.insert(n);
    return false;
  });
  return static_cast<std::uint32_t>(niveaux.size());
}

bool AjouterNiveauDesClassesAction(TListeNumeros& liste) {
  const std::uint32_t n = Unite().NumeroCourant();
  if (n != 0 && WinClasse::NombreDeClassesDuNiveau(n) > 0) Traces::InsererTrie(n, liste);
  return false;
}

bool SupprimerNiveauAction() {
  SupprimerNiveauCourant(false);
  return false;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesNiveau);
  Unite().Reinitialiser();
  // A new class or group takes the level its name (or the first level's
  // label) designates.
  WinGroupe::Services.NiveauDuNom = &NiveauDuNomDeClasse;
}

void Finaliser() {
  WinGroupe::Services.NiveauDuNom = nullptr;
  Unite().LibererStocks();
}

}  // namespace zem::WinNiveau
