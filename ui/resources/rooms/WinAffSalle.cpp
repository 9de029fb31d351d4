/*
 * Builds the rows of a rooms list in two passes. Enumerer first gives each room its place in the
 * tree (parent, level, nature) in places_; Construire then turns a place into a row with its cells
 * and sort key, and Avant compares those keys. A member's key begins with its group's key, which
 * is what keeps the tree together in a flat sort. The searches by text and by empty cell read the
 * finished rows, and Initialiser hands the same rows to the prints and exports.
 */
#include "ui/resources/rooms/WinAffSalle.h"

#include <algorithm>
#include <cstdio>

#include "ui/lists/WinTri.h"
#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "exchange/text/WinExpor.h"
#include "store/NetBase.h"

namespace zem::WinAffSalle {

namespace {

using GR = TGenreRessource;

// The order of the rows: the rows of a creation sequence first, then the
// keys byte by byte.
bool Avant(const TLigneSalle& a, const TLigneSalle& b) {
  if (a.Nouvelle != b.Nouvelle) return a.Nouvelle;
  return a.Cle < b.Cle;
}

}  // namespace

// The fixed width makes a comparison of bytes agree with the order of the numbers: 9 gives
// 00000009 and 10 gives 0000000A, where "10" would sort before "9".
std::string Hexa8(std::uint32_t valeur) {
  char t[9];
  std::snprintf(t, sizeof t, "%08X", valeur);
  return t;
}

// A room that no longer exists gives an empty grey cell. Valeur counts before Texte in the sort
// key, so a column that leaves it at 0 sorts by its text alone.
TCelluleSalle ValeurColonneSalle(std::uint8_t colonne, std::uint32_t salle, std::uint8_t nature,
                                 std::int32_t niveau) {
  TCelluleSalle c;
  const bool dedans = (nature & NatureDansGroupe) != 0;
  const TSalle* s = WinSalle::Unite().Vue().Si(salle);
  if (!s) {
    c.Gris = true;
    return c;
  }
  switch (colonne) {
    case ColonneNom:
      // Three spaces a level: a room at level 2 is shifted by six. Rows at the top have level 0,
      // so no indent gets into their sort text.
      c.Texte = std::string(static_cast<std::size_t>(std::max(niveau, 0)) * 3, ' ') + s->Nom.str();
      break;
    case ColonneSite:
      // Returns before Vide is set, so the entry sequence passes over the site of a room inside a
      // group.
      if (dedans) {
        c.Gris = true;
        break;
      }
      c.Texte = s->Site != 0 ? WinSalle::NomSiteSalle(salle) : std::string();
      c.Valeur = c.Texte.empty() ? ValeurAbsente : 0;
      c.Vide = c.Texte.empty();
      break;
    case ColonneCapacite:
      c.Texte = s->Capacite != 0 ? IntToStr(s->Capacite) : std::string("-");
      // Capacity 30 sorts as 30, and a capacity of 0 shows "-" and sorts last. Inside a group the
      // value stays 0, since such a row is keyed by its group and its name's rank.
      c.Valeur = dedans ? 0 : (s->Capacite != 0 ? s->Capacite : ValeurAbsente);
      c.Vide = s->Capacite == 0;
      c.Alignement = TAlignement::Droite;
      break;
    case ColonneNombre: {
      c.Texte = IntToStr(s->NombreDOccurences);
      c.Valeur = s->NombreDOccurences;
      c.Alignement = TAlignement::Droite;
      // A single room inside a group has its number from the group.
      const int n = WinSalle::NatureSalle(salle);
      c.Gris = n == 5 || n == 13;
      break;
    }
    case ColonneOccupation:
      c.Texte = WinTauxOccupation::TexteOccupation(GR::Salle, salle);
      c.Valeur = dedans ? 0 : WinTauxOccupation::OccupationRessource(GR::Salle, salle);
      c.Alignement = TAlignement::Droite;
      c.Gris = true;
      break;
    case ColonneInfos:
      c.Texte = s->Infos.str();
      break;
    default:
      c.Gris = true;
      break;
  }
  return c;
}

// One source option survives, plus the tree flag if given: 0x25 (selection, no default, tree)
// becomes 0x21, and 24 becomes 8 because its other bit is no option here.
std::uint8_t OptionsExclusives(std::uint8_t options) {
  const std::uint8_t arbre = options & OptionArbreComplet;
  if ((options & OptionSelection) != 0) return OptionSelection | arbre;
  if ((options & OptionSecondeListe) != 0) return OptionSecondeListe | arbre;
  if ((options & OptionSansDefaut) != 0) return OptionSansDefaut | arbre;
  return OptionExtraites | arbre;
}

// The base class is built before the members, so it starts with an empty definition and gets the
// real one in the body, once colonne_ and options_ hold their values.
TSourceSalles::TSourceSalles(std::uint8_t colonneTri, std::uint8_t options)
    : TSourceLignes<TLigneSalle>(TDefinition{}),
      colonne_(colonneTri),
      options_(OptionsExclusives(options)) {
  Redefinir(Definition());
}

// The functions keep the address of this source, so a copied definition would still call back into
// this object; the class cannot be copied.
TSourceSalles::TDefinition TSourceSalles::Definition() {
  TDefinition d;
  d.Enumerer = [this](std::vector<std::uint32_t>& numeros) { Enumerer(numeros); };
  d.Construire = [this](std::uint32_t n, TLigneSalle& l) { return Construire(n, l); };
  d.Avant = &Avant;
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  return d;
}

void TSourceSalles::DefinirColonneTri(std::uint8_t colonne) {
  if (colonne == colonne_) return;
  colonne_ = colonne;
  Invalider();
}

// Does nothing when no sequence is open and no row is marked new, which spares a needless rebuild.
void TSourceSalles::TerminerNouvelles() {
  if (!nouvelles_ && dejaNouvelles_.empty()) return;
  nouvelles_ = false;
  dejaNouvelles_.clear();
  Invalider();
}

void TSourceSalles::Ajouter(std::uint32_t salle, std::uint32_t parent, std::int32_t niveau,
                            std::vector<std::uint32_t>& numeros) {
  // A room is listed once, under the first group that brings it.
  if (salle == 0 || places_.count(salle) != 0) return;
  // Placed before its members are visited: a group that contains itself, directly or through
  // others, is then found in places_ and the recursion ends.
  Placer(salle, parent, niveau, &numeros);
  if (WinSalle::NombreDOccurencesSalle(salle) <= 1) return;
  const std::int32_t sonNiveau = places_.at(salle).Niveau;
  // The members are gathered before any of them is added, because the walk relies on the unit's
  // current record and the recursion starts walks of its own.
  std::vector<std::uint32_t> membres;
  WinRelationSalles::ParcourirSallesDuGroupe(
      salle,
      [&] {
        membres.push_back(WinSalle::Unite().NumeroCourant());
        return false;
      },
      WinRelationSalles::MembresSalles | WinRelationSalles::MembresGroupes);
  // The contents in the order of the names.
  std::sort(membres.begin(), membres.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinRessource::RangRessource(GR::Salle, a) < WinRessource::RangRessource(GR::Salle, b);
  });
  for (std::uint32_t m : membres) Ajouter(m, salle, sonNiveau + 1, numeros);
}

// The first placement of a room stays; a later call can only add it to the list. With numeros null
// the room gets a place but no row, which lets its members still find their parent's key.
void TSourceSalles::Placer(std::uint32_t salle, std::uint32_t parent, std::int32_t niveau,
                           std::vector<std::uint32_t>* numeros) {
  if (salle == 0) return;
  if (places_.count(salle) == 0) {
    TPlace p;
    p.Parent = parent != 0 ? parent : salle;
    p.Niveau = parent != 0 ? niveau : 0;
    const bool groupe = WinSalle::NombreDOccurencesSalle(salle) > 1;
    if (parent != 0)
      p.Nature = groupe ? NatureGroupe | NatureDansGroupe : NatureDansGroupe;
    else
      p.Nature = groupe ? NatureGroupe : NatureSimple;
    // places_ is emptied at each enumeration, so the mark of a new room is recovered from
    // dejaNouvelles_.
    p.Nouvelle =
        std::find(dejaNouvelles_.begin(), dejaNouvelles_.end(), salle) != dejaNouvelles_.end();
    places_.emplace(salle, p);
  }
  if (numeros && std::find(numeros->begin(), numeros->end(), salle) == numeros->end())
    numeros->push_back(salle);
}

// For room 7 in group 5, itself in group 2, the chain is 7, 5, 2. Group 2 is placed at level 0, 5
// at level 1 and 7 at level 2, but without the tree option only 7 is listed, unless 5 or 2 is also
// chosen.
void TSourceSalles::EnumererSelection(std::vector<std::uint32_t>& numeros) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(6);
  const TListeNumeros& liste =
      (options_ & OptionSelection) != 0 ? infos.Selection : infos.Extraction;
  std::vector<std::uint32_t> choisies;
  for (std::uint32_t k = 1; k <= liste.Nombre; ++k) choisies.push_back(liste.Valeur(k));
  const bool arbre = (options_ & OptionArbreComplet) != 0;
  for (const std::uint32_t salle : choisies) {
    // The list may still hold the number of a deleted room, which is passed over.
    if (!WinSalle::ExisteSalle(salle)) continue;
    // The room and the groups it lies in, innermost first (a chain that
    // loops stops).
    std::vector<std::uint32_t> chaine{salle};
    for (std::uint32_t g = WinRelationSalles::GroupeDeSallesDeLaSalle(salle);
         g != 0 && std::find(chaine.begin(), chaine.end(), g) == chaine.end();
         g = WinRelationSalles::GroupeDeSallesDeLaSalle(g))
      chaine.push_back(g);
    // Visited from the outermost down, each under the next outer one.
    for (std::size_t k = chaine.size(); k-- > 0;) {
      const std::uint32_t n = chaine[k];
      const bool listee =
          arbre || std::find(choisies.begin(), choisies.end(), n) != choisies.end();
      Placer(n, k + 1 < chaine.size() ? chaine[k + 1] : 0,
             static_cast<std::int32_t>(chaine.size() - 1 - k), listee ? &numeros : nullptr);
    }
  }
}

void TSourceSalles::Enumerer(std::vector<std::uint32_t>& numeros) {
  places_.clear();
  if ((options_ & (OptionSelection | OptionSecondeListe)) != 0) {
    EnumererSelection(numeros);
    return;
  }
  TUniteTable& u = WinSalle::Unite();
  const std::uint32_t parDefaut = u.NumeroParDefaut();
  // Only rooms outside any group are kept as roots; Ajouter brings in the contents afterwards. The
  // extraction flag is therefore tested on the outermost group alone, and its members follow
  // whatever their own flag.
  std::vector<std::uint32_t> racines;
  u.Parcourir(WinSalle::IndexNom, [&] {
    const std::uint32_t n = u.NumeroCourant();
    const TSalle* s = WinSalle::Unite().Tampon();
    if (n == parDefaut) return false;
    if ((options_ & OptionExtraites) != 0 && !s->EstExtraite) return false;
    if (WinRelationSalles::GroupeDeSallesDeLaSalle(n) != 0) return false;
    racines.push_back(n);
    return false;
  });
  for (std::uint32_t r : racines) Ajouter(r, 0, 0, numeros);
}

// False when the room has no place or has left the base, so there is no row to show.
bool TSourceSalles::Construire(std::uint32_t salle, TLigneSalle& ligne) {
  const auto it = places_.find(salle);
  if (it == places_.end() || !WinSalle::Unite().Vue().Si(salle)) return false;
  TPlace& p = it->second;
  ligne.Nature = p.Nature;
  ligne.Parent = p.Parent;
  ligne.Salle = salle;
  ligne.Niveau = p.Niveau;
  ligne.Nouvelle = p.Nouvelle || nouvelles_;
  // The mark goes both in the place and in dejaNouvelles_, which outlives the next enumeration.
  if (nouvelles_ && !p.Nouvelle) {
    p.Nouvelle = true;
    dejaNouvelles_.push_back(salle);
  }
  for (std::uint8_t c = 1; c < NombreColonnes; ++c)
    ligne.Cellules[c] = ValeurColonneSalle(c, salle, p.Nature, p.Niveau);
  const std::string rang = Hexa8(WinRessource::RangRessource(GR::Salle, salle));
  if (ligne.EstDansGroupe()) {
    // Under its group, in the order of the names; a group left out of the
    // list still keys its rooms.
    auto parent = places_.find(p.Parent);
    // The group may not have been built yet, or may not be listed at all. Building it here serves
    // only to fill its key in places_; the row itself is dropped. The call climbs in turn through
    // the outer groups.
    if (parent != places_.end() && parent->second.Cle.empty() && p.Parent != salle) {
      TLigneSalle groupe;
      Construire(p.Parent, groupe);
      parent = places_.find(p.Parent);
    }
    // With a group keyed 00000000-labo-00000004, its member of rank 9 gets
    // 00000000-labo-00000004-00000009 and so sorts right after it.
    p.Cle = (parent != places_.end() ? parent->second.Cle : std::string()) + "-" + rang;
    ligne.Texte.clear();
  } else {
    const TCelluleSalle c = colonne_ < NombreColonnes ? ligne.Cellules[colonne_] : TCelluleSalle{};
    std::int32_t valeur = c.Valeur;
    // A new room stays at the top of its sequence, whatever its values.
    if (ligne.Nouvelle && ligne.Nature == NatureSimple) {
      ligne.Texte.clear();
      valeur = 0;
    } else {
      ligne.Texte = c.Texte.substr(0, 255);
    }
    // Value, then text, then rank: capacity 30 gives 0000001E-30- and the rank, while a missing
    // one starts with 7FFFFFFF. The rank separates rooms whose value and text are equal.
    p.Cle = Hexa8(static_cast<std::uint32_t>(valeur)) + "-" + MinusculesAnsi(c.Texte) + "-" + rang;
  }
  if (p.Cle.size() > 513) p.Cle.resize(513);
  ligne.Cle = p.Cle;
  return true;
}

bool ElementDeRessourceSalle(std::uint32_t numero, std::uint32_t genre, std::uint32_t& element) {
  element = genre == OctetDe(GR::Salle) ? numero : 0;
  return element != 0;
}

// Every row is read, since the list may be ordered by value and its groups interrupt the order of
// the texts. With Atelier, Bureau and Chimie, "b" reaches Bureau and "z" the last row.
std::uint32_t RangDuTexteSalles(const TSourceSalles& source, std::string_view texte) {
  const std::uint32_t n = source.Nombre();
  const std::string cherche = MajusculesAnsi(texte);
  // The smallest text at or after the typed one, as a search of the sorted
  // texts finds it; a row inside a group is searched by its name.
  const TLigneSalle* trouvee = nullptr;
  std::string meilleur;
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    const TLigneSalle* l = source.Ligne(rang);
    if (!l) continue;
    std::string t = MajusculesAnsi(l->EstDansGroupe() ? WinSalle::NomSalle(l->Salle) : l->Texte);
    if (t >= cherche && (!trouvee || t < meilleur)) {
      trouvee = l;
      meilleur = std::move(t);
    }
  }
  if (!trouvee) return n;
  // Up to the group at the top.
  while (trouvee->EstDansGroupe()) {
    // A group that is not listed has no row, so the climb stops at the last row found.
    const TLigneSalle* parent = source.LigneDe(trouvee->Parent);
    if (!parent || parent == trouvee) break;
    trouvee = parent;
  }
  return source.RangDe(trouvee->Salle);
}

// With five rows and rang 2, rows 3 to 5 are tested and 6 means none. A rang of 0 starts from the
// first row, and an unknown column also gives one past the end.
std::uint32_t RangSuivantVide(const TSourceSalles& source, std::uint32_t rang,
                              std::uint8_t colonne) {
  const std::uint32_t n = source.Nombre();
  if (colonne >= NombreColonnes) return n + 1;
  for (std::uint32_t r = rang + 1; r <= n; ++r)
    if (const TLigneSalle* l = source.Ligne(r); l && l->Cellules[colonne].Vide) return r;
  return n + 1;
}

// Not the reverse of ElementDeRessourceSalle for a grouped room: room 7 in group 2 gives resource
// 2, which converts back to item 2.
bool RessourceDElementSalle(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
  const std::uint32_t racine = WinRelationSalles::GroupeDeSallesRacineDeLaSalle(element);
  numero = racine != 0 ? racine : element;
  genre = OctetDe(GR::Salle);
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinAffSalle::Services", "zem_ui_resources_rooms", Services,
                     {ZEM_CROCHET_TARDIF(TServices, Bip, "FicListeSalle")});
  // Empties the hooks, so a screen must install its own after this call or lose it.
  Services = {};
  InitialiserTextes();
  TypeInfosListe& i = WinAffichage::InfosListe(6);
  i.ElementVersRessource = &RessourceDElementSalle;
  i.RessourceVersElement = [](std::uint32_t numero, std::uint32_t genre) {
    std::uint32_t element = 0;
    ElementDeRessourceSalle(numero, genre, element);
    return element;
  };
  // A print and an export go through the rooms as the list sorts them.
  static const auto lignesDeLaListe = [](std::uint16_t code) {
    const std::uint8_t tri = WinTri::Etat().Reglages.Salles[0];
    TSourceSalles source(tri >= 1 && tri < NombreColonnes ? tri : ColonneNom,
                         static_cast<std::uint8_t>(code));
    source.Actualiser();
    std::vector<WinPrUtl::TLigneListeImprimee> lignes;
    for (std::uint32_t r = 1; r <= source.Nombre(); ++r)
      lignes.push_back({source.Ligne(r)->Salle, WinPrUtl::GenreSalle, 0});
    return lignes;
  };
  WinPrUtl::Services.InitialiserListeSalles = lignesDeLaListe;
  WinExpor::Services.LignesSalles = [] {
    std::vector<WinExpor::TLigneListe> rangs;
    // OptionsExclusives reduces 24 to 8, so the export covers the extracted rooms.
    for (const WinPrUtl::TLigneListeImprimee& l : lignesDeLaListe(24)) rangs.push_back({l.Ressource, 0});
    return rangs;
  };
}

}  // namespace zem::WinAffSalle
