#pragma once
// The print records of the official receipt (UPO) and of the explanation (ORD-ZU). One
// instance of each lives for the whole run (see FG.h); the filing layer fills them before
// it prints.

class TUPO {
public:
  TUPO() = default;
  virtual ~TUPO() = default;
};

class TOrdZU {
public:
  TOrdZU() = default;
  virtual ~TOrdZU() = default;
};
