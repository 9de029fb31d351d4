#pragma once
// The protocol by which an object writes itself to a serialisation writer and
// reads itself back: header (the class name), data, what follows, end.
//
// Writers and readers offer three primitives each. A reader raises when the
// data run out (EInOutError), so that a corrupt source never yields invented
// values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ObjetInterfacable.h"

namespace zem {

class IEcrivain {
 public:
  virtual void EcrireTexte(std::string_view texte) = 0;
  virtual void EcrireEntier(std::int32_t valeur) = 0;
  virtual void EcrireOctets(const void* octets, std::size_t nombre) = 0;

 protected:
  ~IEcrivain() = default;
};

class ILecteur {
 public:
  virtual std::string LireTexte() = 0;
  virtual std::int32_t LireEntier() = 0;
  virtual void LireOctets(void* octets, std::size_t nombre) = 0;

 protected:
  ~ILecteur() = default;
};

// Contexte is handed through unchanged (none is an empty context).
class ISerializable {
 public:
  virtual void EcrireEntete(IEcrivain* ecrivain, TObject* contexte) = 0;
  virtual void EcrireDonnees(IEcrivain* ecrivain, TObject* contexte) = 0;
  virtual void EcrireSuite(IEcrivain* ecrivain, TObject* contexte) = 0;
  virtual void EcrireFin(IEcrivain* ecrivain, TObject* contexte) = 0;
  virtual void Ecrire(IEcrivain* ecrivain, TObject* contexte) = 0;
  virtual void LireEntete(ILecteur* lecteur, TObject* contexte) = 0;
  virtual void LireDonnees(ILecteur* lecteur, TObject* contexte) = 0;
  virtual void LireSuite(ILecteur* lecteur, TObject* contexte) = 0;
  virtual void LireFin(ILecteur* lecteur, TObject* contexte) = 0;
  virtual void Lire(ILecteur* lecteur, TObject* contexte) = 0;

 protected:
  ~ISerializable() = default;
};

class TCustomSerializable : public TObjetInterfacable, public ISerializable {
 public:
  const char* NomClasse() const override { return "TCustomSerializable"; }

  // The class name as a text.
  void EcrireEntete(IEcrivain* ecrivain, TObject* contexte) override;
  void EcrireDonnees(IEcrivain*, TObject*) override {}
  void EcrireSuite(IEcrivain*, TObject*) override {}
  void EcrireFin(IEcrivain*, TObject*) override {}
  // Header, data, what follows and end, in that order (nothing without a writer).
  void Ecrire(IEcrivain* ecrivain, TObject* contexte) override;
  // Reads one text (the class name) and drops it.
  void LireEntete(ILecteur* lecteur, TObject* contexte) override;
  void LireDonnees(ILecteur*, TObject*) override {}
  void LireSuite(ILecteur*, TObject*) override {}
  void LireFin(ILecteur*, TObject*) override {}
  void Lire(ILecteur* lecteur, TObject* contexte) override;
};

}  // namespace zem
